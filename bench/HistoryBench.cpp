// The history database at the size of a year of hourly snapshots for 100 players.
#include "storage/THistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <unistd.h>

using namespace tallvik;

namespace {

constexpr int kPlayers = 100;
constexpr int kHours = 365 * 24;
constexpr std::int64_t kEnd = 1796000000; // the end of the year of snapshots, UTC

THistory::Snapshot Snapshot(int player, int hour) {
    THistory::Snapshot s;
    s.pid = std::to_string(48000000 + player);
    s.network = player % 10 == 0 ? "bf2hub" : "playbf2";
    s.time = kEnd - static_cast<std::int64_t>(kHours - hour) * 3600;
    s.score = 100000 + hour * 30 + player;
    s.kills = 20000 + hour * 4;
    s.deaths = 15000 + hour * 3;
    s.secondsPlayed = 2000000 + hour * 1800;
    s.accuracy = std::round((19 + std::sin(hour * 0.1) + player * 0.01) * 100) / 100;
    s.rank = 10 + hour / 1000;
    s.scorePerHour = std::round((150 + hour * 0.002 + std::sin(hour * 0.05) * 5) * 10000) / 10000;
    s.killsPerRound = std::round((4 + std::sin(hour * 0.07)) * 100) / 100;
    s.deathsPerRound = std::round((3 + std::cos(hour * 0.07)) * 100) / 100;
    s.ratio = std::round(s.kills / s.deaths * 100) / 100;
    // The details panel's rows: eight vehicle rows and five favourites, as the record has them.
    for (int row = 0; row < 8; ++row) {
        s.details += std::to_string(100 + hour / 2 + row) + ":" + std::to_string(hour % 60) +
                     ":12\xA4" + std::to_string(2500 + hour / 3 + row) + "\xA4" +
                     std::to_string(1666 + hour / 4) +
                     "\xA4"
                     "1,561\xA4" +
                     "100\n";
    }
    for (int row = 0; row < 5; ++row) {
        s.details += std::to_string(row) + "=Favourite " + std::to_string(row) + "\xA4" +
                     std::to_string(50 + hour / 5) + ":00:00\xA4" + std::to_string(900 + hour) +
                     "\xA4" + std::to_string(400 + hour / 2) +
                     "\xA4"
                     "2,25\n";
    }
    return s;
}

struct YearOfHistory {
    YearOfHistory() {
        dir = std::filesystem::temp_directory_path() /
              ("tallvik-history-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "History.sqlite").string();
        history = THistory::Open(path);
        auto start = std::chrono::steady_clock::now();
        // A day of all players per transaction, as a long run of passes would leave it.
        for (int day = 0; day < 365; ++day) {
            std::vector<THistory::Snapshot> batch;
            for (int hour = day * 24; hour < (day + 1) * 24; ++hour) {
                for (int player = 0; player < kPlayers; ++player) {
                    batch.push_back(Snapshot(player, hour));
                }
            }
            history->AppendAll(batch);
        }
        fillSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        history.reset(); // checkpoint the log into the file before measuring its size
        history = THistory::Open(path);
    }
    ~YearOfHistory() { std::filesystem::remove_all(dir); }
    double SizeMb() const {
        std::uintmax_t bytes = 0;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code error;
            std::uintmax_t size = std::filesystem::file_size(path + suffix, error);
            bytes += error ? 0 : size;
        }
        return static_cast<double>(bytes) / 1e6;
    }
    std::filesystem::path dir;
    std::string path;
    std::unique_ptr<THistory> history;
    double fillSeconds = 0;
};

YearOfHistory& Year() {
    static YearOfHistory year;
    return year;
}

void BM_HistoryYearOf100Players(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Year().history->SpanOf("48000001", "playbf2"));
    }
    state.counters["rows"] = Year().history->SpanOf("48000001", "playbf2").count * 100.0;
    state.counters["size_MB"] = Year().SizeMb();
    state.counters["fill_s"] = Year().fillSeconds;
}
BENCHMARK(BM_HistoryYearOf100Players)->Iterations(1)->Unit(benchmark::kMillisecond);

// One player's last 30 days: what a chart of 30 days and the hover read.
void BM_HistorySeries30Days(benchmark::State& state) {
    THistory& history = *Year().history;
    std::size_t points = 0;
    for (auto _ : state) {
        auto series = history.Series("48000042", "playbf2", kEnd - 30 * 86400, true);
        points = series.size();
        benchmark::DoNotOptimize(series);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_HistorySeries30Days)->Unit(benchmark::kMillisecond);

// The snapshots of a pass of 100 players, each in its own transaction as the window writes them.
void BM_HistoryAppendPass100(benchmark::State& state) {
    THistory& history = *Year().history;
    int hour = kHours;
    for (auto _ : state) {
        for (int player = 0; player < kPlayers; ++player) {
            history.Append(Snapshot(player, hour));
        }
        ++hour;
    }
}
BENCHMARK(BM_HistoryAppendPass100)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The first pass on a new database: 100 players never seen, each snapshot its own transaction.
void BM_HistoryAppendFirstPass100(benchmark::State& state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tallvik-history-first-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto history = THistory::Open((dir / "History.sqlite").string());
        state.ResumeTiming();
        for (int player = 0; player < kPlayers; ++player) {
            history->Append(Snapshot(player, 0));
        }
        state.PauseTiming();
        history.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HistoryAppendFirstPass100)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
