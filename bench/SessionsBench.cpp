// Play sessions over a year of evenings of 100 players: building them from the database, the
// week's table, and what keeping presence adds to the file.
#include "presentation/SessionReport.h"
#include "storage/THistory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

using namespace tallvik;

namespace {

constexpr int kPlayers = 100;
constexpr int kDays = 365;
// Each presence spell's ends and its inner times are spaced by this interval.
constexpr std::int64_t kInterval = 120;   // a check every two minutes
constexpr std::int64_t kEnd = 1796000000; // the end of the year, UTC

std::string Pid(int player) {
    return std::to_string(49000000 + player);
}

// Four evenings a week, an hour to three from about eight at night, on one server or two; a
// refresh every hour and at both ends of each session, each snapshot with the details panel's
// rows (kept once a day).
struct YearOfEvenings {
    // Writes the same snapshots into two databases. Snapshots.sqlite gets only the snapshots;
    // History.sqlite also gets the presence spells. The difference in size between the two files
    // is therefore the cost of presence.
    YearOfEvenings() {
        dir = std::filesystem::temp_directory_path() /
              ("tallvik-sessions-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string snapshotsOnly = (dir / "Snapshots.sqlite").string();
        path = (dir / "History.sqlite").string();
        auto plain = THistory::Open(snapshotsOnly);
        history = THistory::Open(path);
        for (int player = 0; player < kPlayers; ++player) {
            std::vector<THistory::Snapshot> snapshots;
            std::vector<THistory::Presence> spells;
            // Running totals that only grow, so each later snapshot of a player shows higher
            // values than the one before.
            double score = 50000, kills = 9000, deaths = 7000, played = 1e6;
            auto snapshot = [&](std::int64_t time) {
                THistory::Snapshot s;
                s.pid = Pid(player);
                s.network = "playbf2";
                s.time = time;
                s.score = score;
                s.kills = kills;
                s.deaths = deaths;
                s.secondsPlayed = played;
                s.rank = 12;
                s.accuracy = 19.5;
                // For the first snapshot this is 50000 / 1e6 * 3600 = 180.
                s.scorePerHour = score / played * 3600;
                s.ratio = kills / deaths;
                for (int row = 0; row < 13; ++row) {
                    s.details += std::to_string(static_cast<long long>(played) / 3600 + row) +
                                 ":12:00\xA4" + std::to_string(static_cast<int>(kills) / 8) +
                                 "\xA4" + std::to_string(static_cast<int>(deaths) / 8) +
                                 "\xA4"
                                 "1,25\xA4"
                                 "40\n";
                }
                snapshots.push_back(std::move(s));
            };
            // A baseline snapshot one hour before the first day, and so one hour before the start
            // bound used by the sessions benchmark.
            snapshot(kEnd - kDays * 86400LL - 3600);
            // Counting days down makes start times rise, because start subtracts day * 86400 from
            // kEnd.
            for (int day = kDays; day >= 1; --day) {
                // Skips three days of every seven, leaving four evenings a week. Adding the player
                // shifts which days are played: for player 0, day 7 gives 0 and is played, while
                // day 4 gives 4 and is skipped.
                if ((day + player) % 7 >= 4) {
                    continue;
                }
                // Nineteen hours after the day's boundary, staggered by 30 seconds per player.
                std::int64_t start = kEnd - day * 86400LL + 19 * 3600 + player * 30;
                // One hour plus 0 to 4 half hours, so from 1 to 3 hours. For example, day 1 and
                // player 0 give 7 % 5 = 2, so the length is 7200 seconds.
                std::int64_t length = 3600 + ((day * 7 + player) % 5) * 1800;
                bool moved = day % 3 == 0;
                // On every third day the evening is split at its half, rounded down to a whole
                // interval. A length of 5400 gives 2700 / 120 = 22 intervals, so the split falls
                // 2640 seconds after start.
                std::int64_t half = start + length / 2 / kInterval * kInterval;
                for (auto [from, to] :
                     moved ? std::vector<std::pair<std::int64_t, std::int64_t>>{{start, half},
                                                                                {half,
                                                                                 start + length}}
                           : std::vector<std::pair<std::int64_t, std::int64_t>>{
                                 {start, start + length}}) {
                    THistory::Presence p;
                    p.seen = from;
                    // last sits one interval before the spell's end and before one interval before
                    // its start; seen and gone are the ends themselves.
                    p.last = to - kInterval;
                    p.gone = to;
                    p.before = from - kInterval;
                    p.interval = kInterval;
                    p.address = "10.3." + std::to_string(player % 50) + "." +
                                std::to_string(day % 3) + ":16567";
                    p.server = "Server " + std::to_string(player % 50 + day % 3) + " | 24/7 Maps";
                    p.maps = "Strike at Karkand\nGulf of Oman\nSharqi Peninsula";
                    spells.push_back(p);
                }
                // The hourly refreshes while playing, then the one at the end.
                for (std::int64_t t = start + 3600; t < start + length; t += 3600) {
                    score += 120;
                    kills += 30;
                    deaths += 20;
                    played += 3600;
                    snapshot(t);
                }
                score += 60;
                kills += 15;
                deaths += 9;
                played += 1800;
                // The closing snapshot, 20 seconds after the session ends.
                snapshot(start + length + 20);
            }
            plain->AppendAll(snapshots);
            history->AppendAll(snapshots);
            for (const THistory::Presence& p : spells) {
                // Presence goes only into History.sqlite.
                history->RecordPresence(Pid(player), "playbf2", p);
            }
            snapshotCount += static_cast<double>(snapshots.size());
            spellCount += static_cast<double>(spells.size());
            players.push_back({Pid(player), "playbf2", "Player " + std::to_string(player), {}});
        }
        // Checkpointed into the files before they are measured.
        plain.reset();
        // Closing both databases checkpoints their logs into the files before they are measured.
        history.reset();
        snapshotsMb = SizeMb(snapshotsOnly);
        withPresenceMb = SizeMb(path);
        // Reopened for the read benchmarks that follow.
        history = THistory::Open(path);
    }
    ~YearOfEvenings() { std::filesystem::remove_all(dir); }
    // Adds the main file and its -wal and -shm sidecars. A missing sidecar reports an error and
    // counts as 0 bytes.
    static double SizeMb(const std::string& file) {
        std::uintmax_t bytes = 0;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code error;
            std::uintmax_t size = std::filesystem::file_size(file + suffix, error);
            bytes += error ? 0 : size;
        }
        return static_cast<double>(bytes) / 1e6;
    }
    std::filesystem::path dir;
    std::string path;
    std::unique_ptr<THistory> history;
    std::vector<TWeekPlayer> players;
    double snapshotsMb = 0, withPresenceMb = 0, snapshotCount = 0, spellCount = 0;
};

// Built on first use, outside any timed loop, and shared by the three benchmarks below.
YearOfEvenings& Evenings() {
    static YearOfEvenings year;
    return year;
}

// What a year of presence adds to the file, against the snapshots of the same year.
void BM_SessionsPresenceGrowthOverAYear(benchmark::State& state) {
    YearOfEvenings& year = Evenings();
    for (auto _ : state) {
        // A trivial body; the result of this benchmark is the counters set below.
        benchmark::DoNotOptimize(year.history->Available());
    }
    state.counters["snapshots"] = year.snapshotCount;
    state.counters["spells"] = year.spellCount;
    state.counters["snapshots_MB"] = year.snapshotsMb;
    state.counters["with_presence_MB"] = year.withPresenceMb;
    // For example, 50 MB with presence against 40 MB without gives 25.
    state.counters["growth_pct"] =
        (year.withPresenceMb - year.snapshotsMb) / year.snapshotsMb * 100;
}
BENCHMARK(BM_SessionsPresenceGrowthOverAYear)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every player's sessions of the year, as the sessions window and the command line read them.
void BM_SessionsOf100PlayersOverAYear(benchmark::State& state) {
    YearOfEvenings& year = Evenings();
    std::size_t sessions = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter holds one year's total rather than a sum over all
        // passes.
        sessions = 0;
        for (const TWeekPlayer& player : year.players) {
            sessions +=
                SessionsOf(*year.history, player.pid, player.network, kEnd - kDays * 86400LL)
                    .size();
        }
    }
    state.counters["sessions"] = static_cast<double>(sessions);
}
BENCHMARK(BM_SessionsOf100PlayersOverAYear)->Unit(benchmark::kMillisecond);

// The week's table of the 100 players.
void BM_SessionsWeekTableOf100Players(benchmark::State& state) {
    YearOfEvenings& year = Evenings();
    for (auto _ : state) {
        // The table for the week that WeekStart derives from kEnd.
        benchmark::DoNotOptimize(WeekTable(*year.history, year.players, WeekStart(kEnd)));
    }
}
BENCHMARK(BM_SessionsWeekTableOf100Players)->Unit(benchmark::kMillisecond);

} // namespace
