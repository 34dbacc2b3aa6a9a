// Speed of the player list's sort and of the online pattern on large pages.
#include "model/TdmPlayerData.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace tallvik;

namespace {

// Fills the table with the given number of players from a fixed seed (42), so each run sorts the
// same data. Every value is stored as text, as a record holds it. The decimal helper builds a
// whole part below its first argument, a comma, then the given number of digits: decimal(5, 2)
// yields, say, "3,47".
void FillPlayers(TdmPlayerData& data, int count) {
    std::mt19937 random(42);
    auto decimal = [&](int whole, int decimals) {
        std::string text = std::to_string(random() % whole) + ",";
        for (int i = 0; i < decimals; ++i) {
            text += static_cast<char>('0' + random() % 10);
        }
        return text;
    };
    for (int i = 0; i < count; ++i) {
        TPlayer& p = data.AddPlayer(std::to_string(40000000 + random() % 10000000), "", "", "", "",
                                    "", "", -1);
        p.Nick = "Player" + std::to_string(random() % 100000);
        p.Rank = std::to_string(random() % 22);
        p.Score = std::to_string(random() % 200000);
        p.ScorePerHour = decimal(900, 4);
        p.Accuracy = std::to_string(random() % 40) + "." + std::to_string(10 + random() % 90);
        p.Ratio = decimal(5, 2);
        p.KillsPerRound = decimal(30, 2);
        p.DeathsPerRound = decimal(30, 2);
        // Minutes and seconds run from 10 to 59, so each always has two digits, e.g. "1375:42:18".
        p.TimePlayed = std::to_string(random() % 2000) + ":" + std::to_string(10 + random() % 50) +
                       ":" + std::to_string(10 + random() % 50);
    }
}

// Sorts 10,000 players by the column given as the benchmark's argument (0 to 8, then 10). The
// direction alternates, starting descending, so each pass reverses the order the previous pass
// left.
void BM_SortPlayers(benchmark::State& state) {
    TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
    FillPlayers(data, 10000);
    bool ascending = false;
    for (auto _ : state) {
        data.SortPlayers(static_cast<int>(state.range(0)), ascending);
        ascending = !ascending;
        // Reading the first row keeps the sort from being optimized away.
        benchmark::DoNotOptimize(data.PlayerAt(0));
    }
}
BENCHMARK(BM_SortPlayers)
    ->ArgName("column")
    ->DenseRange(0, 8)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);

// A complete result row; after the run, the check expects its last cell, "Wake Island 2007", to be
// the player's ServerMap.
const char* kRow =
    "<tr><td><img src=\"/flags/no.gif\"/></td><td>1</td><td>Tallvik Tester</td><td><a "
    "href=\"/server/77\">=DK= Wake 24/7</a></td><td><b>C-Fails</b></td><td> 12/32 </td><td><a "
    "href=\"/join/77\">85.236.100.11 <img src=\"/img/join.gif\"/></a></td><td>16567</td><td>Wake "
    "Island 2007</td></tr>";

// About 1 MB of other page content: tables of text, no search result header.
std::string Filler() {
    std::string page = "<html><body>";
    // Repeats a block of about 100 bytes until the page reaches at least 1,000,000. The blocks
    // contain "Game Server" and a stray td, but never the "Game Server Name" header.
    while (page.size() < 1'000'000) {
        page += "<div class=\"news\"><p>Game Server list updated. <a href=\"/s\">Game "
                "Servers</a></p><td>Gulf Of Oman</td></div>";
    }
    return page;
}

void BM_MatchPlayerOnline_RowNearEnd(benchmark::State& state) {
    TdmPlayerData data(TLocale{});
    data.AddPlayer("1", "", "", "", "", "", "", -1);
    // The header and the one matching row come after the megabyte of filler, so the scan must
    // cross all of it first.
    std::string page = Filler() + "<table><tr><th>Game Server Name</th></tr>" + kRow + "</table>";
    for (auto _ : state) {
        data.MatchPlayerOnline(page, "1");
    }
    // Checked once, after the timed loop, so the check adds nothing to the measured time.
    if (data.PlayerAt(0)->ServerMap != "Wake Island 2007") {
        state.SkipWithError("row not found");
    }
    // Throughput is the number of iterations times the page size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_MatchPlayerOnline_RowNearEnd)->Unit(benchmark::kMillisecond);

void BM_MatchPlayerOnline_NoMatch(benchmark::State& state) {
    TdmPlayerData data(TLocale{});
    data.AddPlayer("1", "", "", "", "", "", "", -1);
    std::string page = Filler() + "<p>No players found</p></body></html>";
    for (auto _ : state) {
        data.MatchPlayerOnline(page, "1");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_MatchPlayerOnline_NoMatch)->Unit(benchmark::kMillisecond);

// The search header and thousands of rows that almost match: the worst case for the lazy chain.
void BM_MatchPlayerOnline_NearMissRows(benchmark::State& state) {
    TdmPlayerData data(TLocale{});
    data.AddPlayer("1", "", "", "", "", "", "", -1);
    // The page has about 10,000 rows of five cells each. Every row stops short of the ten cells in
    // kRow, so each one starts a match that then fails.
    std::string page = "<table><tr><th>Game Server Name</th></tr>";
    while (page.size() < 1'000'000) {
        page += "<tr><td><img src=\"f.gif\"/></td><td>1</td><td>n</td><td><a "
                "href=\"/s\">server</a></td><td>Fails</td></tr>";
    }
    for (auto _ : state) {
        data.MatchPlayerOnline(page, "1");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_MatchPlayerOnline_NearMissRows)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs every benchmark registered with BENCHMARK.
BENCHMARK_MAIN();
