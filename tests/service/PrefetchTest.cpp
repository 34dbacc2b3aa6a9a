// Fetching many replies at once and handing them to the request scripts from memory.
#include "platform/TParallelFetcher.h"
#include "service/TPHPData.h"
#include "service/TPlayerPrefetch.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

using namespace tallvik;
using platform::TParallelFetcher;
using tools::TServiceSimulator;

namespace {

// Each test runs against a local service simulator, and SetUp stops the test unless Start returns
// a positive value.
class PrefetchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(simulator.Start(), 0); }
    // The retry delay is cut to 50 ms so that cases that fetch again finish quickly.
    TParallelFetcher::Options Fast(long perHost) const {
        TParallelFetcher::Options options;
        options.maxPerHost = perHost;
        options.retryDelayMs = 50;
        return options;
    }
    std::string Url(const std::string& pid) const {
        return simulator.BaseUrl() + "/ASP/getleaderboard.aspx?pid=" + pid;
    }
    TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
};

} // namespace

TEST_F(PrefetchTest, NeverMoreInFlightThanAllowed) {
    simulator.SetLatency(60);
    // Twelve identical requests for one player make sure the cap is reached many times.
    std::vector<TParallelFetcher::Request> requests(12, {Url("45298761"), {}});
    auto results = TParallelFetcher(Fast(3)).FetchAll(requests);
    for (const auto& r : results) {
        EXPECT_EQ(r.error, "");
        EXPECT_NE(r.body.find("45298761"), std::string::npos);
    }
    EXPECT_LE(simulator.MostAtOnce(), 3);
    // A peak of at least two proves the requests really overlapped; with the peak at most three,
    // the per-host cap held.
    EXPECT_GE(simulator.MostAtOnce(), 2); // at once indeed
}

TEST_F(PrefetchTest, ARequestsClockStartsWhenItStartsNotWhileItWaitsItsTurn) {
    // A slow service and a long list: each reply takes 300 ms, two at a time, and a request
    // may take 1 s. The last ones wait well over a second for their turn, and must still come.
    simulator.SetLatency(300);
    TParallelFetcher::Options options = Fast(2);
    // With twelve requests at 300 ms, two at a time, there are six waves of about 1.8 s in all,
    // and the last pair starts around 1.5 s. A clock started at queueing would time these out at
    // 1000 ms.
    options.totalTimeoutMs = 1000;
    std::vector<TParallelFetcher::Request> requests(12, {Url("45298761"), {}});
    auto results = TParallelFetcher(options).FetchAll(requests);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].error, "") << "request " << i;
    }
    EXPECT_LE(simulator.MostAtOnce(), 2);
}

TEST_F(PrefetchTest, FetchedAgainOnceOnlyForServerAndConnectionFailures) {
    using Kind = TServiceSimulator::FaultKind;
    struct Case {
        int status, count;
        bool ok;
        int attempts;
    } cases[] = {{503, 1, true, 2}, {500, 2, false, 2}, {404, 1, false, 1}};
    for (const Case& c : cases) {
        // Faults are cleared so that the previous case's leftover fault does not affect this one.
        simulator.ClearFaults();
        simulator.InjectFault({Kind::HttpError, c.status, "/ASP/", c.count});
        auto result = TParallelFetcher(Fast(2)).FetchAll({{Url("45298761"), {}}})[0];
        EXPECT_EQ(result.error.empty(), c.ok) << c.status << " " << result.error;
        EXPECT_EQ(result.attempts, c.attempts) << c.status;
    }
    // Nobody listening: tried twice, then the reason.
    auto refused = TParallelFetcher(Fast(2)).FetchAll({{"http://127.0.0.1:1/ASP/x", {}}})[0];
    EXPECT_EQ(refused.attempts, 2);
    // The reason for a refused connection must mention "connect".
    EXPECT_NE(refused.error.find("connect"), std::string::npos) << refused.error;
}

TEST_F(PrefetchTest, RecordsAreTheSameAsFetchedOneByOne) {
    TPHPData::Options options = TPHPData::DefaultOptions();
    options.statsUrl = simulator.BaseUrl();
    TPHPData client(options);
    std::vector<std::string> pids = {"45298761", "45300001", "45300002", "45300003", "45399999"};
    // Two separate player lists receive the same players, so the sequential and prefetched paths
    // fill different records that can be compared field by field.
    TdmPlayerData one(TLocale::WithDecimalComma()), many(TLocale::WithDecimalComma());
    std::vector<TPlayerPrefetch::Player> players;
    for (const std::string& pid : pids) {
        one.AddPlayer(pid, "", "", "", "", "", "", -1);
        many.AddPlayer(pid, "", "", "", "", "", "", -1);
        // Each prefetched player carries the client whose request it mirrors.
        players.push_back({pid, &client});
    }
    TPlayerPrefetch prefetch(8);
    prefetch.Fetch(players);
    for (const std::string& pid : pids) {
        TPHPData::PlayerReplies sequential = client.FetchPlayerReplies(pid).get();
        TPHPData::PlayerReplies fromMemory =
            client.PlayerRepliesFrom(pid, prefetch.RepliesOf(pid)).get();
        // The scripts' output byte for byte, apart from the service's own clock in "asof".
        auto withoutClock = [](std::string text) {
            // The data line after each "H asof" header starts with the service's clock.
            for (std::size_t at = 0; (at = text.find("H\tasof", at)) != std::string::npos;) {
                // For example, "H\tasof\nD\t1700\tx" becomes "H\tasof\nD\t\tx". The search then
                // continues from the erased spot, and if no tab or newline follows, erase simply
                // removes the rest of the text.
                std::size_t line = text.find("\nD\t", at);
                if (line == std::string::npos) {
                    break;
                }
                std::size_t from = line + 3;
                std::size_t to = text.find_first_of("\t\n", from);
                text.erase(from, to - from);
                at = from;
            }
            return text;
        };
        EXPECT_EQ(withoutClock(sequential.data.output), withoutClock(fromMemory.data.output))
            << pid;
        EXPECT_EQ(withoutClock(sequential.map.output), withoutClock(fromMemory.map.output)) << pid;
        // FillPlayer may throw for some ids; what matters is that both paths either fail or
        // succeed together.
        bool failedOne = false, failedMany = false;
        try {
            client.FillPlayer(one, pid, sequential);
        } catch (const std::exception&) {
            failedOne = true;
        }
        try {
            client.FillPlayer(many, pid, fromMemory);
        } catch (const std::exception&) {
            failedMany = true;
        }
        EXPECT_EQ(failedOne, failedMany) << pid;
        // Every id was added to both lists, so FindPlayer finds each one.
        const TPlayer& a = *one.FindPlayer(pid);
        const TPlayer& b = *many.FindPlayer(pid);
        EXPECT_EQ(a.Nick, b.Nick);
        EXPECT_EQ(a.Score, b.Score);
        EXPECT_EQ(a.Accuracy, b.Accuracy);
        EXPECT_EQ(a.Rank, b.Rank);
        EXPECT_EQ(a.CountryCode, b.CountryCode);
        EXPECT_EQ(a.Favourites, b.Favourites);
        EXPECT_EQ(a.Vehicles, b.Vehicles);
        EXPECT_EQ(a.Loaded, b.Loaded);
    }
}
