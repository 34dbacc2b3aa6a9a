// Cost of one player refresh through the embedded engine against the simulator on loopback,
// with the same three fetches through plain libcurl as the floor, and of reply parsing. The
// simulator runs as a process of its own, so its work does not count against the client.
#include "platform/ExecutablePath.h"
#include "service/TCareerReplies.h"
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"

#include "SimulatorProcess.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tallvik;

extern char** environ;

namespace {

// The window's asynchronous paths, waited for at once.
void Refresh(TPHPData& client, TdmPlayerData& data, const std::string& pid) {
    client.FillPlayer(data, pid, client.FetchPlayerReplies(pid).get());
}
std::string Search(TPHPData& client, const std::string& nick) {
    return client.SearchResult(client.SearchPlayerAsync(nick).get());
}

const char kPid[] = "45298761";

// The replies themselves, for the parsing benchmarks.
tools::TServiceSimulator& Simulator() {
    static tools::TServiceSimulator simulator(TALLVIK_SIMULATOR_PLAYERS);
    return simulator;
}

TPHPData& Client() {
    return BenchClient();
}

std::string Url(const std::string& entry) {
    std::string value = Client().Templates().Value(entry);
    std::size_t start = value.find('"') + 1;
    std::string url = value.substr(start, value.rfind('"') - start);
    return url.replace(url.find("PLAYER_PID"), 10, kPid);
}

void BM_RefreshPlayer(benchmark::State& state) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    data.AddPlayer(kPid, "", "", "", "", "", "", -1);
    for (auto _ : state) {
        Refresh(Client(), data, kPid);
    }
}
BENCHMARK(BM_RefreshPlayer)->Unit(benchmark::kMillisecond);

std::size_t Discard(char*, std::size_t size, std::size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(size * count, ' ');
    return size * count;
}

// The floor: the same three URLs fetched with one reused libcurl handle.
void BM_CurlFloor(benchmark::State& state) {
    const std::string urls[] = {Url("playerdata"), Url("playerrank"), Url("map")};
    CURL* curl = curl_easy_init();
    std::string body;
    for (auto _ : state) {
        for (const auto& url : urls) {
            body.clear();
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
            curl_easy_perform(curl);
        }
    }
    curl_easy_cleanup(curl);
}
BENCHMARK(BM_CurlFloor)->Unit(benchmark::kMillisecond);

void BM_ParsePlayerDataReply(benchmark::State& state) {
    std::string output = "<pre>" + Simulator().PlayerInfoReply(kPid, "per*,cmb*,twsc") + "</pre>";
    TStatsReplies replies;
    for (auto _ : state) {
        replies.SetReply(rkData, output);
        benchmark::DoNotOptimize(replies.Shape(rkData));
    }
}
BENCHMARK(BM_ParsePlayerDataReply)->Unit(benchmark::kMicrosecond);

// The awards reply of a player who has every badge (expert), medal and ribbon.
void BM_ReadAwardsReplyEvery(benchmark::State& state) {
    std::string reply = Simulator().AwardsReply(kPid);
    for (auto _ : state) {
        TCareerRead read = ReadAwardsReply(reply);
        benchmark::DoNotOptimize(read.career->awards.size());
    }
    state.counters["awards"] = static_cast<double>(ReadAwardsReply(reply).career->awards.size());
}
BENCHMARK(BM_ReadAwardsReplyEvery)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// One request with a tiny reply: engine request, script and fetch together.
void BM_SearchRequest(benchmark::State& state) {
    TPHPData& client = Client();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search(client, "nobody"));
    }
}
BENCHMARK(BM_SearchRequest)->Unit(benchmark::kMicrosecond);

void BM_FillPlayer(benchmark::State& state) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer& player = data.AddPlayer(kPid, "", "", "", "", "", "", -1);
    TStatsReplies replies;
    replies.SetReply(rkData, "<pre>" + Simulator().PlayerInfoReply(kPid, "x") + "</pre>");
    replies.SetReply(rkRank, "<pre>" + Simulator().LeaderboardReply(kPid) + "</pre>");
    replies.SetReply(rkMap, "<pre>" + Simulator().PlayerInfoReply(kPid, "mtm-") + "</pre>");
    for (auto _ : state) {
        replies.FillPlayer(player, data);
    }
}
BENCHMARK(BM_FillPlayer)->Unit(benchmark::kMicrosecond);

} // namespace
