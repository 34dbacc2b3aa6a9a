// Reading the live server list: one page of about a megabyte, as the service sends it.
#include "presentation/TServerTable.h"
#include "service/TServerList.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tallvik;

namespace {

// A page of 32-player servers, as large as asked.
std::string PageOf(std::size_t bytes) {
    std::string page = "{\"servers\":[";
    for (int s = 0; page.size() < bytes; ++s) {
        if (s > 0) {
            page += ",";
        }
        page += "{\"guid\":\"10.0.0." + std::to_string(s % 250) + ":16567\",\"ip\":\"10.0.0." +
                std::to_string(s % 250) + "\",\"port\":16567,\"name\":\"Server " +
                std::to_string(s) +
                " \\u00e6\\u00f8\\u00e5\",\"numPlayers\":32,\"maxPlayers\":64,\"mapName\":\"Dalian "
                "Plant\","
                "\"variables\":{\"gametype\":\"gpm_cq\",\"bf2_ranked\":\"1\"},\"players\":[";
        for (int p = 0; p < 32; ++p) {
            page += std::string(p > 0 ? "," : "") +
                    "{\"pid\":" + std::to_string(90000000 + s * 32 + p) + ",\"name\":\"Spiller " +
                    std::to_string(p) +
                    "\",\"tag\":\"=TV=\",\"score\":120,\"kills\":12,\"deaths\":7,\"ping\":42,"
                    "\"team\":1,"
                    "\"aibot\":false}";
        }
        page += "]}";
    }
    return page + "],\"cursor\":\"c\",\"hasMore\":true}";
}

void BM_ParseServerListPage1MB(benchmark::State& state) {
    std::string page = PageOf(1 << 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseServerListPage(page));
    }
    state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_ParseServerListPage1MB)->Unit(benchmark::kMillisecond);

// 3,000 servers of 16 to 64 slots, up to 64 players each, 100 players followed (every 30th
// server has one on it).
struct ThreeThousand {
    TdmPlayerData followed{TLocale::WithDecimalComma()};
    std::vector<TLiveServer> servers;
    ThreeThousand() {
        const char* maps[] = {"Strike At Karkand", "Gulf of Oman", "Dalian Plant", "Wake Island"};
        const char* modes[] = {"gpm_cq", "gpm_coop", "gpm_ctf"};
        for (int s = 0; s < 3000; ++s) {
            TLiveServer server;
            server.ip = "10.2." + std::to_string(s / 250) + "." + std::to_string(s % 250);
            server.port = 16567;
            server.name = "Server " + std::to_string(s) + (s % 7 == 0 ? " Karkand 24/7" : "");
            server.map = maps[s % 4];
            server.mode = modes[s % 3];
            server.maxPlayers = 16 << (s % 3);
            server.playerCount = (s * 37) % (server.maxPlayers + 1);
            server.password = s % 10 == 7;
            for (int p = 0; p < server.playerCount; ++p) {
                server.players.push_back({80000000LL + s * 64 + p, "Spiller " + std::to_string(p),
                                          "", p * 3, p, p / 2, false, 1 + p % 2, "US"});
            }
            servers.push_back(std::move(server));
        }
        for (int f = 0; f < 100; ++f) {
            std::string pid = std::to_string(80000000LL + (f * 30) * 64);
            followed.AddPlayer(pid, "Venn " + std::to_string(f), "", "", "", "", "", -1);
        }
    }
};

// One change of the filter or the sort over the 3,000 servers, as a keystroke in the search
// box or a click on a header makes it.
void BM_FilterAndSort3000(benchmark::State& state) {
    ThreeThousand list;
    TServerTable table;
    table.SetList(list.servers, list.followed);
    const char* texts[] = {"k", "ka", "kar", "karkand", ""};
    int step = 0;
    for (auto _ : state) {
        TServerFilter filter;
        filter.text = texts[step % 5];
        filter.notEmpty = step % 2 == 0;
        table.SetFilter(filter);
        table.SortBy(static_cast<TServerColumn>(1 + step % 6), step % 4 < 2);
        benchmark::DoNotOptimize(table.ShownCount());
        ++step;
    }
    state.counters["players"] = table.Counts().players;
}
BENCHMARK(BM_FilterAndSort3000)->Unit(benchmark::kMillisecond);

// A new list of 3,000 servers taken into the table (friends found, filter and sort applied).
void BM_TakeList3000(benchmark::State& state) {
    ThreeThousand list;
    TServerTable table;
    for (auto _ : state) {
        table.SetList(list.servers, list.followed);
    }
    int friends = 0;
    for (int i = 0; i < table.ShownCount(); ++i) {
        friends += static_cast<int>(table.Shown(i).friends.size());
    }
    state.counters["friends"] = friends;
}
BENCHMARK(BM_TakeList3000)->Unit(benchmark::kMillisecond);

} // namespace
