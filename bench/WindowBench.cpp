// The main window: start-up to the first painted window with 100 stored players against the
// simulator on loopback, and the resident memory with 1,000 stored players.
#include "platform/ExecutablePath.h"
#include "platform/TInstanceLock.h"
#include "service/TPHPData.h"
#include "storage/THistory.h"
#include "ui/TCareerActions.h"
#include "ui/TCareerTab.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TQtDesktop.h"
#include "ui/TServerModel.h"
#include "ui/TServerWindow.h"
#include "ui/TSingleInstance.h"
#include "ui/TlocTallvik.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgHistorikk.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QPixmap>
#include <QTableView>
#include <QTimer>

#include <curl/curl.h>

#include <chrono>
#include <cmath>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>

#include "SimulatorProcess.h"

using namespace tallvik;

namespace {

TStatsClients& Client() {
    return BenchClients();
}

// A Players.ini of count players, the veteran of the simulator first as the main player.
std::string PlayersIni(int count) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tallvik-window-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / ("Players" + std::to_string(count) + ".ini")).string();
    std::ofstream out(path, std::ios::binary);
    out << "[settings]\r\nMainID=45298761\r\nVersjon=1.0\r\n\r\n";
    for (int i = 0; i < count; ++i) {
        out << "[" << (i == 0 ? 45298761 : 46000000 + i) << "]\r\nName=Player " << i
            << "\r\nAccuracy=19.85\r\nKillsPerRound=6,12\r\nDeathsPerRound=4,06\r\nRatio=1,51\r\n"
               "SPM=161,1499\r\nVehRatio=\r\n\r\n";
    }
    return path;
}

class PaintWatcher : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted |= event->type() == QEvent::Paint;
        return false;
    }
};

// The real desktop; the benchmarks ask it nothing.
TDesktop& Desktop() {
    static TQtDesktop desktop;
    return desktop;
}

TStartOptions Options(const std::string& path) {
    return {false,
            path,
            TLocale::WithDecimalComma(),
            std::make_shared<THomeSite>("1.0.0.0"),
            "",
            "http://bf2s.com",
            "http://127.0.0.1:1"}; // no server list: nothing leaves the machine
}

void BM_StartupToFirstPaint100(benchmark::State& state) {
    std::string path = PlayersIni(100);
    Client();
    for (auto _ : state) {
        TlocTallvik window(Client(), Options(path), Desktop());
        PaintWatcher watcher;
        window.installEventFilter(&watcher);
        window.Startup();
        window.WaitForStartup();
        window.show();
        while (!watcher.painted) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.PauseTiming();
        window.Session().saveOnExit = false;
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaint100)->Unit(benchmark::kMillisecond);

long ResidentKiB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

void BM_ResidentMemory1000(benchmark::State& state) {
    std::string path = PlayersIni(1000);
    for (auto _ : state) {
        TlocTallvik window(Client(), Options(path), Desktop());
        window.Startup();
        window.WaitForStartup();
        window.show();
        QApplication::processEvents();
        state.counters["RSS_MiB"] = static_cast<double>(ResidentKiB()) / 1024.0;
        state.counters["players"] = window.Session().data->PlayerCount();
        window.Session().saveOnExit = false;
        window.close();
    }
}
BENCHMARK(BM_ResidentMemory1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A window started on count stored players, the veteran loaded, the grid showing 40 rows.
std::unique_ptr<TlocTallvik> GridWindow(int count) {
    auto window = std::make_unique<TlocTallvik>(Client(), Options(PlayersIni(count)), Desktop());
    window->Startup();
    window->WaitForStartup();
    window->Session().saveOnExit = false;
    window->resize(1042, 68 + 420 + 22 + 40 * 20 + 2);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_GridRepaint40Of1000(benchmark::State& state) {
    auto window = GridWindow(1000);
    TPlayerGrid* grid = window->findChild<TPlayerGrid*>();
    for (auto _ : state) {
        grid->viewport()->repaint();
    }
    state.counters["rows_shown"] = grid->viewport()->height() / 20;
}
BENCHMARK(BM_GridRepaint40Of1000)->Unit(benchmark::kMillisecond);

void BM_ShowPlayerDetails(benchmark::State& state) {
    auto window = GridWindow(100);
    for (auto _ : state) {
        window->ShowPlayerDetails("45298761");
    }
}
BENCHMARK(BM_ShowPlayerDetails)->Unit(benchmark::kMillisecond);

// Until the career actions have nothing left to fetch, the window live meanwhile.
void WaitForCareers(TlocTallvik& window) {
    auto* careers = window.findChild<TCareerActions*>();
    while (careers->Busy()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// The career tab filled and painted for the veteran, who has every award, after a player with
// none (so every picture changes).
void BM_ShowCareerTabEvery(benchmark::State& state) {
    auto window = GridWindow(100);
    auto* details = window->findChild<TPlayerDetails*>();
    details->PageControl()->setCurrentWidget(details->Career());
    WaitForCareers(*window); // the veteran's career, fetched once
    for (auto _ : state) {
        state.PauseTiming();
        details->Career()->Show(TCareerView{});
        state.ResumeTiming();
        window->ShowPlayerDetails("45298761");
        details->Career()->repaint();
    }
}
BENCHMARK(BM_ShowCareerTabEvery)->Unit(benchmark::kMillisecond);

void BM_SortAndRepaint10000(benchmark::State& state) {
    auto window = GridWindow(1);
    TdmPlayerData& data = *window->Session().data;
    for (int i = 0; i < 10000; ++i) {
        TPlayer& p =
            data.AddPlayer(std::to_string(47000000 + i), "Player " + std::to_string(i % 977),
                           std::to_string(10 + i % 30) + ".5", "2,5", "1,5", "1,2",
                           std::to_string(i % 900) + ",25", -1);
        p.Score = std::to_string(i * 37 % 200000);
    }
    window->findChild<TPlayerGrid*>()->Reload();
    int column = 0;
    for (auto _ : state) {
        window->SortByColumn(column);
        window->findChild<TPlayerGrid*>()->viewport()->repaint();
        column = (column + 1) % 9;
    }
}
BENCHMARK(BM_SortAndRepaint10000)->Unit(benchmark::kMillisecond);

// A simulator with 100 players, copies of the veteran with their own ids and nicks, two of
// them online; and a Players.ini that follows all of them.
struct HundredPlayers {
    HundredPlayers() {
        dir = std::filesystem::temp_directory_path() /
              ("tallvik-hundred-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "players");
        std::ifstream in(std::string(TALLVIK_SIMULATOR_PLAYERS) + "/45298761.txt",
                         std::ios::binary);
        std::string veteran(std::istreambuf_iterator<char>(in), {});
        std::ofstream ini(dir / "Players.ini", std::ios::binary);
        ini << "[settings]\r\nMainID=48000000\r\nVersjon=1.0\r\n";
        for (int i = 0; i < 100; ++i) {
            std::string pid = std::to_string(48000000 + i);
            std::string nick = "Player " + std::to_string(i);
            std::string text = veteran;
            text.replace(text.find("pid=45298761"), 12, "pid=" + pid);
            text.replace(text.find("nick=Tallvik Veteran"), 20, "nick=" + nick);
            if (i % 50 != 0) {
                text = text.substr(0, text.find("online_server="));
            }
            std::ofstream(dir / "players" / (pid + ".txt"), std::ios::binary) << text;
            ini << "[" << pid << "]\r\nName=" << nick << "\r\n";
        }
        ini.close();
        simulator = std::make_unique<SimulatorProcess>((dir / "players").string());
        TStatsClients::Options options = TStatsClients::DefaultOptions();
        options.addressOverride = simulator->Url();
        client = std::make_unique<TStatsClients>(options);
    }
    ~HundredPlayers() { std::filesystem::remove_all(dir); }
    std::unique_ptr<TlocTallvik> Window() {
        TStartOptions options{false,
                              (dir / "Players.ini").string(),
                              TLocale::WithDecimalComma(),
                              std::make_shared<THomeSite>("1.0.0.0"),
                              simulator->Url(),
                              "http://bf2s.com",
                              "http://127.0.0.1:1"}; // no server list: nothing leaves the machine
        auto window = std::make_unique<TlocTallvik>(*client, options, Desktop());
        window->Startup();
        window->WaitForStartup();
        window->Session().saveOnExit = false;
        window->show();
        return window;
    }
    std::filesystem::path dir;
    std::unique_ptr<SimulatorProcess> simulator;
    std::unique_ptr<TStatsClients> client;
};

HundredPlayers& Hundred() {
    static HundredPlayers hundred;
    return hundred;
}

// The floor: the same 300 statistics requests made with plain libcurl in one process.
double PlainRequestsMs() {
    CURL* curl = curl_easy_init();
    std::string sink;
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void* out) {
            static_cast<std::string*>(out)->append(size * count, ' ');
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        std::string pid = std::to_string(48000000 + i);
        for (const char* path :
             {"/ASP/getplayerinfo.aspx?info=per*,cmb*&pid=", "/ASP/getleaderboard.aspx?pid=",
              "/ASP/getplayerinfo.aspx?info=mtm-,mwn-,mls-&pid="}) {
            curl_easy_setopt(curl, CURLOPT_URL, (Hundred().simulator->Url() + path + pid).c_str());
            curl_easy_perform(curl);
        }
    }
    curl_easy_cleanup(curl);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Arg 0: history off. Arg 1: with history, each fill appending its snapshot to a fresh
// database (every player new and changed: the most there is to write). Arg 2: with the history
// of the pass before, and the figures unchanged (what a later pass mostly meets).
void BM_RefreshPass100(benchmark::State& state) {
    double floor = PlainRequestsMs();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* file : {"History.sqlite", "History.sqlite-wal", "History.sqlite-shm"}) {
            if (state.range(0) != 2) {
                std::filesystem::remove(Hundred().dir / file);
            }
        }
        auto window = Hundred().Window();
        if (state.range(0) == 0) {
            window->Session().history.reset();
        }
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        window->findChild<TPlayerPasses*>()->RefreshAll();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
    double pass = total / static_cast<double>(state.iterations());
    // The pass fetches 99 players (the main one came at start-up): 297 requests.
    state.counters["plain_300_ms"] = floor;
    state.counters["ratio_to_plain"] = pass / (floor * 297.0 / 300.0);
}
BENCHMARK(BM_RefreshPass100)->Arg(0)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);

// A pass of the hundred with the history of a pass before. Arg 0: nobody's score changed, so
// no career is fetched after it. Arg 1: ten players' last snapshots hold another score, so
// their careers (two requests each, in the background) follow the pass. The time is the pass
// alone; careers_done_ms is until the last career is kept.
void BM_RefreshPass100TenChanged(benchmark::State& state) {
    std::string history = (Hundred().dir / "History.sqlite").string();
    {
        auto window = Hundred().Window(); // the pass before
        window->findChild<TPlayerPasses*>()->RefreshAll();
        WaitForCareers(*window);
        window->close();
    }
    double careers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 1) {
            auto open = THistory::Open(history);
            for (int k = 1; k <= 10; ++k) {
                THistory::Snapshot changed;
                changed.pid = std::to_string(48000000 + 9 * k);
                changed.network = "playbf2";
                changed.time = QDateTime::currentSecsSinceEpoch() + 3600; // the latest
                changed.score = 1000;
                open->Append(changed);
            }
        }
        auto window = Hundred().Window();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        window->findChild<TPlayerPasses*>()->RefreshAll();
        state.PauseTiming();
        WaitForCareers(*window);
        careers +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["careers_done_ms"] = careers / static_cast<double>(state.iterations());
    // How many of the ten have a career kept (none before the first run with changes).
    auto open = THistory::Open(history);
    int kept = 0;
    for (int k = 1; k <= 10; ++k) {
        kept += open->CareerOf(std::to_string(48000000 + 9 * k), "playbf2").has_value() ? 1 : 0;
    }
    state.counters["careers_kept"] = kept;
}
BENCHMARK(BM_RefreshPass100TenChanged)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The chart window drawing five players' score per hour over a year of hourly snapshots.
void BM_HistoryChart5PlayersYear(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tallvik-chart-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::int64_t now = QDateTime::currentSecsSinceEpoch();
    std::vector<THistoryPlayer> players;
    {
        auto history = THistory::Open((dir / "History.sqlite").string());
        std::vector<THistory::Snapshot> year;
        for (int player = 0; player < 5; ++player) {
            std::string pid = std::to_string(48000000 + player);
            players.push_back({pid, "playbf2", "Player " + std::to_string(player), player == 0});
            for (int hour = 0; hour < 365 * 24; ++hour) {
                THistory::Snapshot s;
                s.pid = pid;
                s.network = "playbf2";
                s.time = now - (365 * 24 - hour) * 3600 + 60;
                s.scorePerHour = 150 + player * 10 + std::sin(hour * 0.05) * 5 + hour * 0.001;
                year.push_back(s);
            }
        }
        history->AppendAll(year);
    }
    auto history = THistory::Open((dir / "History.sqlite").string());
    std::vector<std::string> all;
    for (const THistoryPlayer& player : players) {
        all.push_back(player.pid);
    }
    TdlgHistorikk chart(*history, players, all, TLocale::WithDecimalComma(), Desktop());
    chart.show();
    auto* period = chart.findChild<QComboBox*>("cmbPeriod");
    period->setCurrentIndex(period->findText(QString::fromUtf8("Ett \u00E5r")));
    std::size_t points = 0;
    for (auto _ : state) {
        chart.Redraw(now);
        // Drawn: the chart rendered into a picture as the screen would get it.
        QPixmap drawn = chart.grab();
        benchmark::DoNotOptimize(drawn);
        points = 0;
        for (const THistorySeries& series : chart.Shown()) {
            points += series.points.size();
        }
    }
    state.counters["points"] = static_cast<double>(points);
    chart.close();
    history.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HistoryChart5PlayersYear)->Iterations(5)->Unit(benchmark::kMillisecond);

// A pass of the hundred players against a service 100 ms away: one by one as before (three
// requests after each other for each player), and all at once as the window does now.
SimulatorProcess& FarAway() {
    static SimulatorProcess simulator((Hundred().dir / "players").string(), 100);
    return simulator;
}

void BM_Pass100At100msOneByOne(benchmark::State& state) {
    TStatsClients::Options options = TStatsClients::DefaultOptions();
    options.addressOverride = FarAway().Url();
    TStatsClients clients(options);
    TPHPData& client = clients.For("playbf2");
    for (auto _ : state) {
        TdmPlayerData data(TLocale::WithDecimalComma());
        for (int i = 0; i < 100; ++i) {
            std::string pid = std::to_string(48000000 + i);
            data.AddPlayer(pid, "", "", "", "", "", "", -1);
            client.FillPlayer(data, pid, client.FetchPlayerReplies(pid).get());
        }
    }
}
BENCHMARK(BM_Pass100At100msOneByOne)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Pass100At100msAtOnce(benchmark::State& state) {
    TStatsClients::Options options = TStatsClients::DefaultOptions();
    options.addressOverride = FarAway().Url();
    TStatsClients clients(options);
    // The hundred players with the setting of requests in flight per host.
    std::ifstream in(Hundred().dir / "Players.ini", std::ios::binary);
    std::string ini(std::istreambuf_iterator<char>(in), {});
    ini.insert(ini.find("\r\n") + 2, "MaxRequests=" + std::to_string(state.range(0)) + "\r\n");
    std::filesystem::path path =
        Hundred().dir / ("Players" + std::to_string(state.range(0)) + ".ini");
    std::ofstream(path, std::ios::binary) << ini;
    for (auto _ : state) {
        state.PauseTiming();
        TStartOptions start{false,
                            path.string(),
                            TLocale::WithDecimalComma(),
                            std::make_shared<THomeSite>("1.0.0.0"),
                            "",
                            "http://bf2s.com",
                            "http://127.0.0.1:1"};
        auto window = std::make_unique<TlocTallvik>(clients, start, Desktop());
        window->Startup();
        window->WaitForStartup();
        window->Session().saveOnExit = false;
        state.ResumeTiming();
        auto began = std::chrono::steady_clock::now();
        window->findChild<TPlayerPasses*>()->RefreshAll();
        double took =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                .count();
        state.PauseTiming();
        // The floor: 300 replies of 100 ms each, so many at a time as the host may take.
        double floor = std::ceil(300.0 / static_cast<double>(state.range(0))) * 100.0;
        state.counters["floor_ms"] = floor;
        state.counters["ratio_to_floor"] = took / floor;
        int loaded = 0;
        for (int i = 0; i < window->Session().data->PlayerCount(); ++i) {
            loaded += window->Session().data->PlayerAt(i)->Loaded;
        }
        state.counters["loaded"] = loaded;
        window->close();
        window.reset();
        state.ResumeTiming();
    }
}
// The default of 8 in flight per host, and 16.
BENCHMARK(BM_Pass100At100msAtOnce)
    ->ArgName("per_host")
    ->Arg(8)
    ->Arg(16)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The command line over the hundred players 100 ms away, from the process's start to its exit.
void BM_CommandLineReport100At100ms(benchmark::State& state) {
    std::string program = platform::ExecutableDir() + "/tallvik";
    std::string players = (Hundred().dir / "Players.ini").string();
    std::string env = "TALLVIK_STATS_URL=" + FarAway().Url();
    for (auto _ : state) {
        std::string a0 = program, a1 = "--report", a2 = "--refresh", a3 = "--format", a4 = "json",
                    a5 = "--players";
        char* argv[] = {a0.data(), a1.data(), a2.data(),      a3.data(),
                        a4.data(), a5.data(), players.data(), nullptr};
        char* envp[] = {env.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        state.counters["exit_status"] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
}
BENCHMARK(BM_CommandLineReport100At100ms)->Iterations(3)->Unit(benchmark::kMillisecond);

class PaintClock : public QWidget {
public:
    std::vector<std::chrono::steady_clock::time_point> paints;

protected:
    void paintEvent(QPaintEvent*) override { paints.push_back(std::chrono::steady_clock::now()); }
};

// The longest time between two paints of a widget that asks for one every 20 ms, while the work
// runs on the window's thread.
double MaxPaintGapMs(const std::function<void()>& work, int* paints = nullptr) {
    PaintClock clock;
    clock.resize(20, 20);
    clock.show();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { clock.update(); });
    ticker.start(20);
    QApplication::processEvents();
    clock.paints.clear();
    clock.paints.push_back(std::chrono::steady_clock::now()); // from the start...
    work();
    clock.paints.push_back(std::chrono::steady_clock::now()); // ...to the end
    double worst = 0;
    for (std::size_t i = 1; i < clock.paints.size(); ++i) {
        worst = std::max(
            worst, std::chrono::duration<double, std::milli>(clock.paints[i] - clock.paints[i - 1])
                       .count());
    }
    if (paints != nullptr) {
        *paints = static_cast<int>(clock.paints.size());
    }
    return worst;
}

void BM_OnlinePass100RepaintGap(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        auto window = Hundred().Window();
        int paints = 0;
        worst = std::max(
            worst,
            MaxPaintGapMs([&] { window->findChild<TPlayerPasses*>()->UpdateAllOnlineStatus(); },
                          &paints));
        state.counters["paints"] = paints;
        window->close();
    }
    state.counters["max_gap_between_paints_ms"] = worst;
}
BENCHMARK(BM_OnlinePass100RepaintGap)->Iterations(2)->Unit(benchmark::kMillisecond);

// An online pass of 1,000 followed players against a live server list of ten pages, from a
// simulator of its own process: the list is read once, whatever the number of players.
void BM_OnlinePassServerList1000(benchmark::State& state) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tallvik-list-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream ini(dir / "Players.ini", std::ios::binary);
        ini << "[settings]\r\nMainID=90000000\r\nVersjon=1.0\r\nOnlineSource="
               "serverlist\r\nOnlineInterval=0\r\n";
        for (int i = 0; i < 1000; ++i) {
            // Every third one is on a filler server of the list.
            int pid = i % 3 == 0 ? 90000000 + i : 95000000 + i;
            ini << "[" << pid << "]\r\nName=Spiller " << i << "\r\n";
        }
    }
    SimulatorProcess simulator;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION,
        +[](char*, size_t size, size_t count, void*) { return size * count; });
    // The simulator makes its list at the first page: once, before the clock runs.
    for (const char* path : {"/_sim/serverlist?filler=960", "/v2/bf2/servers?perPage=100"}) {
        curl_easy_setopt(curl, CURLOPT_URL, (simulator.Url() + path).c_str());
        curl_easy_perform(curl);
    }
    curl_easy_cleanup(curl);
    TStatsClients::Options clientOptions = TStatsClients::DefaultOptions();
    clientOptions.addressOverride = simulator.Url();
    TStatsClients clients(clientOptions);
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TStartOptions options{false,
                              (dir / "Players.ini").string(),
                              TLocale::WithDecimalComma(),
                              std::make_shared<THomeSite>("1.0.0.0"),
                              "",
                              "http://bf2s.com",
                              simulator.Url()};
        auto window = std::make_unique<TlocTallvik>(clients, options, Desktop());
        window->Startup();
        window->WaitForStartup();
        window->Session().saveOnExit = false;
        window->show();
        state.ResumeTiming();
        worst = std::max(worst, MaxPaintGapMs([&] {
                             window->findChild<TPlayerPasses*>()->UpdateAllOnlineStatus();
                         }));
        state.PauseTiming();
        int online = 0;
        for (int i = 0; i < window->Session().data->PlayerCount(); ++i) {
            online += !window->Session().data->PlayerAt(i)->OnlineStatus.empty();
        }
        state.counters["online"] = online;
        window->close();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["max_gap_between_paints_ms"] = worst;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OnlinePassServerList1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A window whose start-up check read a live list of 3,000 servers mixed like a real one (16 to
// 64 slots, some full, some with a password), from a simulator of its own process.
struct ServerListWindow {
    std::filesystem::path dir;
    SimulatorProcess simulator;
    std::unique_ptr<TStatsClients> clients;
    std::unique_ptr<TlocTallvik> window;
    ServerListWindow() {
        dir = std::filesystem::temp_directory_path() /
              ("tallvik-servers-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Players.ini", std::ios::binary)
            << "[settings]\r\nMainID=45298761\r\nVersjon=1.0\r\nOnlineSource=serverlist\r\n"
               "[45298761]\r\nName=Vet\r\n[45300003]\r\nName=SF\r\n";
        CURL* curl = curl_easy_init();
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION,
            +[](char*, size_t size, size_t count, void*) { return size * count; });
        curl_easy_setopt(curl, CURLOPT_URL,
                         (simulator.Url() + "/_sim/serverlist?filler=3000&mixed=1").c_str());
        curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        TStatsClients::Options options = TStatsClients::DefaultOptions();
        options.addressOverride = simulator.Url();
        clients = std::make_unique<TStatsClients>(options);
        window = std::make_unique<TlocTallvik>(
            *clients,
            TStartOptions{false, (dir / "Players.ini").string(), TLocale::WithDecimalComma(),
                          std::make_shared<THomeSite>("1.0.0.0"), "", "http://bf2s.com",
                          simulator.Url()},
            Desktop());
        window->Startup();
        window->WaitForStartup();
        window->Session().saveOnExit = false;
        window->show();
        auto* presence = window->findChild<TPresenceActions*>();
        while (presence->CheckingInBackground()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
    ~ServerListWindow() {
        window->close();
        window.reset();
        std::filesystem::remove_all(dir);
    }
};

// The server window shown from the list the online check fetched: filled with the 3,000
// servers and painted.
void BM_ServerWindowShown3000(benchmark::State& state) {
    ServerListWindow list;
    for (auto _ : state) {
        state.PauseTiming();
        if (TServerWindow* servers = list.window->Servers()) {
            servers->hide();
        }
        QApplication::processEvents();
        state.ResumeTiming();
        list.window->ShowServers();
        TServerWindow* servers = list.window->Servers();
        PaintWatcher watcher;
        servers->Servers()->viewport()->installEventFilter(&watcher);
        while (!watcher.painted) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        servers->Servers()->viewport()->removeEventFilter(&watcher);
    }
    state.counters["servers"] = list.window->Servers()->Model()->Table().ServerCount();
}
BENCHMARK(BM_ServerWindowShown3000)->Iterations(10)->Unit(benchmark::kMillisecond);

// A new list shown in the open window, the server chosen and the scroll position kept.
void BM_ServerListUpdateKeepingSelection(benchmark::State& state) {
    ServerListWindow list;
    list.window->ShowServers();
    TServerWindow* servers = list.window->Servers();
    servers->Check("chkNotEmpty")->setChecked(true);
    const TServerTable& table = servers->Model()->Table();
    std::string chosen = table.Shown(table.ShownCount() / 2).address;
    servers->SelectAddress(chosen);
    servers->Servers()->scrollTo(servers->Servers()->currentIndex());
    auto* presence = list.window->findChild<TPresenceActions*>();
    for (auto _ : state) {
        emit presence->LiveListChanged();
        QApplication::processEvents();
    }
    state.counters["kept"] = servers->SelectedAddress() == chosen ? 1 : 0;
}
BENCHMARK(BM_ServerListUpdateKeepingSelection)->Iterations(20)->Unit(benchmark::kMillisecond);

// A second start of the program, from its exec to the running window being asked to show
// itself (over the session bus where there is one, else the local socket).
void BM_SecondStartRaisesTheWindow(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tallvik_bench_raise_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    platform::TInstanceLock held(dir.string());
    bool raised = false;
    TSingleInstance running;
    running.Listen(dir.string(), [&raised] { raised = true; });
    std::string program = platform::ExecutableDir() + "/tallvik";
    std::string data = "TALLVIK_DATA_DIR=" + dir.string();
    std::string platform = "QT_QPA_PLATFORM=offscreen";
    const char* busAddress = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string bus = std::string("DBUS_SESSION_BUS_ADDRESS=") + (busAddress ? busAddress : "");
    for (auto _ : state) {
        raised = false;
        char* argv[] = {program.data(), nullptr};
        char* envp[] = {data.data(), platform.data(), bus.data(), nullptr};
        auto started = std::chrono::steady_clock::now();
        pid_t pid = 0;
        posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp);
        while (!raised && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        int status = 0;
        waitpid(pid, &status, 0);
        state.counters["raised"] = raised ? 1 : 0;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SecondStartRaisesTheWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetErrorReportHandler([](const TErrorReport& report) {
        std::fprintf(stderr, "error: %s\n", report.message.c_str());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
