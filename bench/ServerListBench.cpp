// Reading the live server list: one page of about a megabyte, as the service sends it.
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

} // namespace
