// The main window: start-up to the first painted window with 100 stored players against the
// simulator on loopback, and the resident memory with 1,000 stored players.
#include "service/TPHPData.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/main/TPlayerGrid.h"
#include "ui/main/TlocTallvik.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>

#include <filesystem>
#include <fstream>

#include "SimulatorProcess.h"

using namespace tallvik;

namespace {

TPHPData& Client() {
    static SimulatorProcess simulator;
    static TPHPData client([] {
        TPHPData::Options options = TPHPData::DefaultOptions();
        options.statsUrl = simulator.Url();
        return options;
    }());
    return client;
}

// A Players.ini of count players, the veteran of the simulator first as the main player.
std::string PlayersIni(int count) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tallvik-window-bench-" + std::to_string(getpid()));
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

TStartOptions Options(const std::string& path) {
    return {false, path, TLocale::WithDecimalComma(), std::make_shared<TVersionCheck>("1.0.0.0"),
            "", "http://bf2s.com"};
}

void BM_StartupToFirstPaint100(benchmark::State& state) {
    std::string path = PlayersIni(100);
    Client();
    for (auto _ : state) {
        TlocTallvik window(Client(), Options(path));
        PaintWatcher watcher;
        window.installEventFilter(&watcher);
        window.Startup();
        window.show();
        while (!watcher.painted) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.PauseTiming();
        window.SetSaveOnExit(false);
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
        TlocTallvik window(Client(), Options(path));
        window.Startup();
        window.show();
        QApplication::processEvents();
        state.counters["RSS_MiB"] = static_cast<double>(ResidentKiB()) / 1024.0;
        state.counters["players"] = window.Data()->PlayerCount();
        window.SetSaveOnExit(false);
        window.close();
    }
}
BENCHMARK(BM_ResidentMemory1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A window started on count stored players, the veteran loaded, the grid showing 40 rows.
std::unique_ptr<TlocTallvik> GridWindow(int count) {
    auto window = std::make_unique<TlocTallvik>(Client(), Options(PlayersIni(count)));
    window->Startup();
    window->SetSaveOnExit(false);
    window->resize(1042, 68 + 420 + 22 + 40 * 20 + 2);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_GridRepaint40Of1000(benchmark::State& state) {
    auto window = GridWindow(1000);
    TPlayerGrid* grid = window->Grid();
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

void BM_SortAndRepaint10000(benchmark::State& state) {
    auto window = GridWindow(1);
    TdmPlayerData& data = *window->Data();
    for (int i = 0; i < 10000; ++i) {
        TPlayer& p = data.AddPlayer(std::to_string(47000000 + i), "Player " + std::to_string(i % 977),
                                    std::to_string(10 + i % 30) + ".5", "2,5", "1,5", "1,2",
                                    std::to_string(i % 900) + ",25", -1);
        p.Score = std::to_string(i * 37 % 200000);
    }
    window->Grid()->Reload();
    int column = 0;
    for (auto _ : state) {
        window->SortByColumn(column);
        window->Grid()->viewport()->repaint();
        column = (column + 1) % 9;
    }
}
BENCHMARK(BM_SortAndRepaint10000)->Unit(benchmark::kMillisecond);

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
