// The live server list: its pages, hostile JSON, and who of the followed is online where.
#include "model/TPlayer.h"
#include "service/TServerList.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

#include <map>

using namespace tallvik;

TEST(ServerList, APageReadsItsServersAndPlayers) {
    auto page = ParseServerListPage(
        R"({"servers":[{"ip":"1.2.3.4","port":16567,"name":"Karkand \u00e6\u4e2d",
        "numPlayers":2,"maxPlayers":64,"mapName":"Strike At Karkand","variables":{"gametype":"gpm_cq"},
        "password":true,
        "players":[{"pid":45298761,"name":"Tallvik Veteran","tag":"=TV=","score":12,"kills":3,"deaths":1,"aibot":false,
                    "team":2,"teamLabel":"MEC"},
                   {"pid":0,"name":"Bot","aibot":true}]}],"cursor":"abc","hasMore":true})");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->servers.size(), 1u);
    const TLiveServer& server = page->servers[0];
    EXPECT_EQ(server.name, "Karkand \xE6?"); // UTF-8 in, the program's 8-bit text out
    EXPECT_EQ(server.mode, "gpm_cq");
    ASSERT_EQ(server.players.size(), 2u);
    EXPECT_EQ(server.players[0].pid, 45298761);
    EXPECT_EQ(server.players[0].tag, "=TV=");
    EXPECT_EQ(server.players[0].team, 2);
    EXPECT_EQ(server.players[0].teamLabel, "MEC");
    EXPECT_TRUE(server.password);
    EXPECT_EQ(server.Address(), "1.2.3.4:16567");
    EXPECT_TRUE(server.players[1].bot);
    EXPECT_EQ(server.players[1].team, 0);
    EXPECT_TRUE(page->hasMore);
    EXPECT_EQ(page->cursor, "abc");
    EXPECT_EQ(page->after, "1.2.3.4:16567");
}

TEST(ServerList, HostileJsonGivesADefinedResult) {
    // Not a page at all: nothing.
    for (std::string bad :
         std::vector<std::string>{"", "[]", "{}", "{\"servers\":{}}", "{\"servers\":[", "\"text\"",
                                  std::string(100000, '[') + std::string(100000, ']'),
                                  "{\"servers\":[{\"name\":\"\xFF\xFE\"}]}"}) {
        EXPECT_FALSE(ParseServerListPage(bad)) << bad.substr(0, 40);
    }
    // Wrong types and huge numbers: the server stays, with what is right.
    auto page =
        ParseServerListPage(R"({"servers":[{"ip":7,"port":"16567","name":["x"],"numPlayers":1e300,
        "maxPlayers":-5,"players":[{"pid":"45298761","name":"A","score":4294967296},{"pid":-3,"name":"B"},
        7, null]}, 5, "x"], "hasMore":"yes"})");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->servers.size(), 1u);
    const TLiveServer& server = page->servers[0];
    EXPECT_EQ(server.ip, "");
    EXPECT_EQ(server.port, 0);
    EXPECT_EQ(server.name, "");
    EXPECT_EQ(server.playerCount, 0);
    ASSERT_EQ(server.players.size(), 2u);
    EXPECT_EQ(server.players[0].pid, 0);
    EXPECT_EQ(server.players[0].score, 0);
    EXPECT_EQ(server.players[1].pid, 0);
    EXPECT_FALSE(page->hasMore);
    // A whole number beyond 64 bits is no JSON the service sends: the page counts as unread.
    EXPECT_FALSE(
        ParseServerListPage(R"({"servers":[{"players":[{"score":99999999999999999999}]}]})"));
}

TEST(ServerList, MatchingByIdThenByNickWithoutTheTag) {
    auto page =
        ParseServerListPage(R"({"servers":[{"ip":"127.0.0.1","port":16567,"name":"S","numPlayers":3,
        "maxPlayers":32,"mapName":"Wake Island 2007","variables":{"gametype":"gpm_coop"},"players":[
        {"pid":45298761,"name":"Someone Else","score":5,"kills":2,"deaths":1},
        {"pid":0,"name":" Bj\u00f8rn ","tag":"[NO]","score":1},
        {"pid":0,"name":"Bot 1","aibot":true}]}]})");
    ASSERT_TRUE(page);
    TLiveIndex index(page->servers);
    // The id decides, whatever the nick; without an id the nick does, letter case aside.
    auto byId = index.Find("45298761", "Tallvik Veteran");
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->player->score, 5);
    EXPECT_TRUE(index.Find("1", "bj\xF8rn"));
    EXPECT_FALSE(index.Find("1", "Bot 1")); // bots are nobody
    EXPECT_FALSE(index.Find("2", ""));
    EXPECT_FALSE(index.Find("99999999999999999999999", "x"));
    TPlayer player;
    ApplyLiveStatus(player, byId);
    EXPECT_EQ(player.OnlineStatus, "S  (3/32)");
    EXPECT_EQ(player.ServerAddress, "127.0.0.1:16567");
    EXPECT_EQ(player.ServerMap, "Wake Island 2007");
    EXPECT_EQ(player.RoundScore, "5");
    EXPECT_EQ(player.GameMode, "Co-op");
    ApplyLiveStatus(player, std::nullopt);
    EXPECT_EQ(player.OnlineStatus, "");
    EXPECT_EQ(player.RoundScore, "");
}

// The simulator's list, fetched page by page as the service gives it.
class ServerListFetchTest : public ::testing::Test {
protected:
    tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    std::map<std::string, std::string> pages; // what was asked for
    int fetched = 0;
    FetchPage Fetch() {
        return [this](const std::string& url) -> std::optional<std::string> {
            ++fetched;
            std::string after;
            if (std::size_t at = url.find("&after="); at != std::string::npos) {
                after = url.substr(at + 7);
                for (std::size_t p; (p = after.find("%3A")) != std::string::npos;) {
                    after.replace(p, 3, ":");
                }
            }
            return simulator.ServerListPage(TServerList::kPerPage, after);
        };
    }
};

TEST_F(ServerListFetchTest, AllPagesOnceAndAnEndlessChainStops) {
    simulator.SetServerList(250);
    TServerList list("http://list");
    auto servers = list.FetchAll(Fetch());
    ASSERT_TRUE(servers);
    EXPECT_EQ(fetched, 3); // 250 filler servers and the fixtures' at 100 a page
    EXPECT_GT(servers->servers.size(), 250u);
    EXPECT_TRUE(servers->complete);
    TLiveIndex index(servers->servers);
    EXPECT_TRUE(index.Find("45298761", ""));
    EXPECT_TRUE(index.Find("110000001", ""));
    EXPECT_FALSE(index.Find("45300001", "Fersk"));
    // A chain that never ends is cut at the bound.
    simulator.SetServerList(0, true);
    fetched = 0;
    EXPECT_TRUE(list.FetchAll(Fetch()));
    EXPECT_LE(fetched, TServerList::kMaxPages);
    // A first page that fails: nothing known, so nobody's status changes.
    EXPECT_FALSE(list.FetchAll([](const std::string&) { return std::nullopt; }));
    EXPECT_FALSE(list.FetchAll(
        [](const std::string&) { return std::optional<std::string>("{\"servers\":[{"); }));
    EXPECT_FALSE(list.FetchAll([](const std::string&) {
        return std::optional<std::string>(std::string(TServerList::kMaxPageBytes + 1, ' '));
    }));
}

// A list service that answers from a table of pages by cursor ("" for the first).
namespace {
std::string Page(const std::string& server, bool more, const std::string& cursor,
                 const std::string& players = "") {
    return R"({"servers":[{"ip":")" + server + R"(","port":1,"players":[)" + players +
           R"(]}],"hasMore":)" + (more ? "true" : "false") + R"(,"cursor":")" + cursor + "\"}";
}
FetchPage From(const std::map<std::string, std::string>& byCursor, int& fetched) {
    return [&byCursor, &fetched](const std::string& url) -> std::optional<std::string> {
        ++fetched;
        std::size_t at = url.find("&cursor=");
        std::string cursor = at == std::string::npos ? "" : url.substr(at + 8, 1);
        auto page = byCursor.find(cursor);
        return page == byCursor.end() ? std::nullopt : std::optional<std::string>(page->second);
    };
}
} // namespace

TEST(ServerList, AListThatGoesNowhereNewEndsAndSaysItIsPartial) {
    TServerList list("http://list");
    struct Case {
        const char* what;
        std::map<std::string, std::string> pages;
        int fetched;
        std::size_t servers;
    } cases[] = {
        {"more, but no cursor", {{"", Page("1.1.1.1", true, "")}}, 1, 1},
        {"a cursor going round",
         {{"", Page("1.1.1.1", true, "A")},
          {"A", Page("2.2.2.2", true, "B")},
          {"B", Page("2.2.2.2", true, "A")}},
         3, // a page with nothing new ends it
         2},
        {"a server twice in one list",
         {{"", Page("1.1.1.1", true, "A")}, {"A", Page("1.1.1.1", true, "")}},
         2,
         1},
        {"a page that fails", {{"", Page("1.1.1.1", true, "A")}}, 2, 1},
    };
    for (const Case& c : cases) {
        int fetched = 0;
        auto result = list.FetchAll(From(c.pages, fetched));
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(fetched, c.fetched) << c.what;
        EXPECT_EQ(result->servers.size(), c.servers) << c.what;
        EXPECT_FALSE(result->complete) << c.what;
    }
    // The deadline is kept between pages.
    int fetched = 0;
    std::map<std::string, std::string> endless = {{"", Page("1.1.1.1", true, "A")},
                                                  {"A", Page("1.1.1.2", true, "B")}};
    auto late = list.FetchAll(From(endless, fetched), TServerList::Clock::now());
    EXPECT_FALSE(late);
    EXPECT_EQ(fetched, 0);
}

TEST(ServerList, BoundsOnServersAndPlayersAndEveryIdFound) {
    // Pages of many players each, as a hostile list would send: the list stops at the bound.
    std::string many;
    for (int i = 0; i < 300; ++i) {
        many += std::string(i ? "," : "") + R"({"pid":)" + std::to_string(1000 + i) + "}";
    }
    auto page = ParseServerListPage(Page("1.1.1.1", true, "A", many));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->servers[0].players.size(), TServerList::kMaxPlayersPerServer);
    int calls = 0;
    FetchPage endless = [&](const std::string&) -> std::optional<std::string> {
        ++calls;
        std::string servers;
        for (int i = 0; i < 100; ++i) {
            servers += std::string(i ? "," : "") + R"({"ip":"10.0.)" + std::to_string(calls) + "." +
                       std::to_string(i) + R"(","port":1,"players":[)" + many + "]}";
        }
        return R"({"servers":[)" + servers + R"(],"hasMore":true,"cursor":"c)" +
               std::to_string(calls) + "\"}";
    };
    auto bounded = TServerList("http://list").FetchAll(endless);
    ASSERT_TRUE(bounded);
    std::size_t players = 0;
    for (const TLiveServer& server : bounded->servers) {
        players += server.players.size();
    }
    EXPECT_LE(players, TServerList::kMaxPlayers);
    EXPECT_LE(bounded->servers.size(), TServerList::kMaxServers);
    EXPECT_FALSE(bounded->complete);
    EXPECT_LT(calls, TServerList::kMaxPages);
    // The largest ids the reader takes are found by the lookup too.
    auto big = ParseServerListPage(
        Page("1.1.1.1", false, "",
             R"({"pid":922337203685477572,"name":"a"},{"pid":9223372036854775807,"name":"b"})"));
    ASSERT_TRUE(big);
    TLiveIndex index(big->servers);
    EXPECT_TRUE(index.Find("922337203685477572", ""));
    EXPECT_TRUE(index.Find("9223372036854775807", ""));
    EXPECT_FALSE(index.Find("9223372036854775808", ""));
}

TEST(ServerList, APartialListChangesOnlyThoseItSaw) {
    auto page = ParseServerListPage(
        Page("1.1.1.1", false, "", R"({"pid":45298761,"name":"Tallvik Veteran"})"));
    ASSERT_TRUE(page);
    TLiveIndex index(page->servers);
    TPlayer seen, unseen;
    seen.Pid = "45298761";
    unseen.Pid = "45300003";
    unseen.OnlineStatus = "Warlord  (5/16)";
    ApplyLiveList(seen, index, false);
    ApplyLiveList(unseen, index, false);
    EXPECT_FALSE(seen.OnlineStatus.empty());
    EXPECT_EQ(seen.Nick, "Tallvik Veteran");           // never fetched, no name kept: the list's
    EXPECT_EQ(unseen.OnlineStatus, "Warlord  (5/16)"); // on a page not read: as it was
    seen.Nick = "Vet";
    ApplyLiveList(seen, index, false);
    EXPECT_EQ(seen.Nick, "Vet"); // a name it has stays
    ApplyLiveList(unseen, index, true);
    EXPECT_EQ(unseen.OnlineStatus, ""); // not in a whole list: offline
}

TEST(ServerList, TheSimulatorsEveningComesAndGoesAndItsFiguresGrowOnlyWhileOnline) {
    tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    simulator.SetServerList(3);
    simulator.SetEvening("45300002", 1200, 720, 120);
    // Online twelve minutes of every twenty, a round every two: six rounds an evening.
    struct Case {
        double seconds;
        bool online;
        int rounds;
    };
    for (const Case& c :
         {Case{0, true, 0}, Case{119, true, 0}, Case{120, true, 1}, Case{719, true, 5},
          Case{720, false, 6}, Case{1199, false, 6}, Case{1200, true, 6}, Case{1320, true, 7}}) {
        auto state = simulator.EveningAt(c.seconds);
        EXPECT_EQ(state.online, c.online) << c.seconds;
        EXPECT_EQ(state.rounds, c.rounds) << c.seconds;
    }
    // Just set: online on its own server, the fixture's figures as they are.
    auto list = ParseServerListPage(simulator.ServerListPage(TServerList::kPerPage, ""));
    ASSERT_TRUE(list);
    bool seen = false;
    for (const TLiveServer& server : list->servers) {
        for (const TLivePlayer& player : server.players) {
            seen = seen || (player.pid == 45300002 && server.name == "=TV= Kveldsrunden");
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_NE(simulator.PlayerInfoReply("45300002", "per*").find("\t5120\t"), std::string::npos);
}
