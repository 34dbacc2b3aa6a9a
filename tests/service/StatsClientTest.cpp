/*
 * Runs TPHPData against a local TServiceSimulator and checks the refresh and search paths end to
 * end. FetchPlayerReplies or SearchPlayerAsync return futures, and FillPlayer or SearchResult turn
 * the finished replies into record fields or a pid. Each fixture starts its own simulator in SetUp
 * and points the client's statsUrl at it, so tests can assert the request counts, the last
 * argument and the last headers the service saw. Faults injected into the simulator cover HTTP
 * errors, closed or truncated transfers, delays and oversize replies, and the tests check the
 * TallvikError messages they produce. The last two suites test script building and endpoint
 * sanitising without any network.
 */
#include "model/TallvikError.h"
#include "service/Endpoints.h"
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace tallvik;
using tools::TServiceSimulator;

namespace {

// The window's asynchronous paths, waited for at once.
void Refresh(TPHPData& client, TdmPlayerData& data, const std::string& pid) {
    // Waits on the future before filling, so whatever the fetch or the fill throws reaches the
    // test on this thread.
    client.FillPlayer(data, pid, client.FetchPlayerReplies(pid).get());
}
std::string Search(TPHPData& client, const std::string& nick) {
    // Same pattern for a search: SearchResult reads the pid out of the finished reply, and an
    // empty string means no match.
    return client.SearchResult(client.SearchPlayerAsync(nick).get());
}

// Player ids the simulator answers for; each test relies on the nick and category rows each id
// produces.
const char kVeteran[] = "45298761";
const char kNewPlayer[] = "45300001";
const char kLatinNick[] = "45300002";
const char kSpecialForces[] = "45300003";

class StatsClientTest : public ::testing::Test {
protected:
    // Start must return a positive value, and ASSERT_GT ends the test before any client is built
    // if it does not.
    void SetUp() override { ASSERT_GT(simulator.Start(), 0); }

    // Starts from the defaults and redirects the service URL to this fixture's simulator; tests
    // that inject delays pass a small totalTimeoutMs.
    TPHPData::Options Options(long totalTimeoutMs = 60000) const {
        TPHPData::Options options = TPHPData::DefaultOptions();
        options.statsUrl = simulator.BaseUrl();
        options.engine.connectTimeoutMs = 2000;
        options.engine.totalTimeoutMs = totalTimeoutMs;
        return options;
    }

    TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    // Records are formatted with a decimal comma, which is why Ratio below reads "1,51".
    TdmPlayerData data{TLocale::WithDecimalComma()};
};

} // namespace

TEST_F(StatsClientTest, RefreshFillsEachKindOfPlayer) {
    TPHPData client(Options());
    // An empty EngineError means the engine loaded; the request counts below depend on it.
    ASSERT_EQ(client.EngineError(), "");
    for (const char* pid : {kVeteran, kNewPlayer, kLatinNick, kSpecialForces}) {
        // Each player is added empty, so every field checked below comes from the fill.
        data.AddPlayer(pid, "", "", "", "", "", "", -1);
        Refresh(client, data, pid);
        const TPlayer& p = *data.FindPlayer(pid);
        EXPECT_TRUE(p.Loaded) << pid;
        EXPECT_EQ(p.Favourites.size(), 5u) << pid;
        EXPECT_EQ(p.Vehicles.size(), 8u) << pid;
    }
    // Four players at three requests each, one for each of the data, rank and map replies the fill
    // reads.
    EXPECT_EQ(simulator.RequestCount(), 12);

    const TPlayer& veteran = *data.FindPlayer(kVeteran);
    EXPECT_EQ(veteran.Nick, "Tallvik Veteran");
    EXPECT_EQ(veteran.CountryCode, "NO");
    EXPECT_EQ(veteran.TimePlayed, "1131:33:03");
    EXPECT_EQ(veteran.Ratio, "1,51");
    EXPECT_EQ(veteran.Favourites[4].substr(0, 19), "4=Strike @ Karkand\xA4");

    const TPlayer& fresh = *data.FindPlayer(kNewPlayer);
    EXPECT_EQ(fresh.CountryCode, ""); // score 0: not on the leaderboard
    // A player without statistics still gets five favourite rows, with an empty id; row 2 carries
    // the -1 the reply gives for a favourite vehicle never used.
    EXPECT_EQ(fresh.Favourites[0].substr(0, 2), "=\xA4");
    EXPECT_EQ(fresh.Favourites[2].substr(0, 4), "-1=\xA4");

    EXPECT_EQ(data.FindPlayer(kLatinNick)->Nick, "\xC6rlig Kar");

    const TPlayer& sf = *data.FindPlayer(kSpecialForces);
    // Only the start of each row is compared: the category id, then the name looked up for it.
    EXPECT_EQ(sf.Favourites[0].substr(0, 21), "3=U.S. Navy SEAL (SF)");
    EXPECT_EQ(sf.Favourites[4].substr(0, 14), "302=Night Flig");
}

TEST_F(StatsClientTest, SearchByNick) {
    TPHPData client(Options());
    struct Case {
        std::string nick, pid;
    } cases[] = {
        {"Tallvik Veteran", kVeteran},
        {"\xC6rlig Kar", kLatinNick}, // a space and a Latin-1 letter, byte for byte
        {"sf_op", kSpecialForces},    // case-insensitive part of the nick
        {"a", kSpecialForces},        // several matches: the last one
        {"Nobody Like This", ""},
        {"", ""},
    };
    // Each case also checks the argument the service received, so the nick must arrive unchanged,
    // the empty one included.
    for (const auto& c : cases) {
        EXPECT_EQ(Search(client, c.nick), c.pid) << c.nick;
        EXPECT_EQ(simulator.LastArgument(), c.nick);
    }
    // The search replaced the data reply: its values are what ResponseValue reads now.
    Search(client, "Tallvik Veteran");
    EXPECT_EQ(client.ResponseValue(rkData, "nick"), "Tallvik Veteran");
    EXPECT_EQ(client.ResponseValue(rkData, "scor"), "");
}

TEST_F(StatsClientTest, HostileNicksReachTheServiceAsTheyAre) {
    TPHPData client(Options());
    // Each nick holds characters that mean something in PHP strings, URLs or script tags, plus an
    // embedded NUL kept by the explicit length 8; the service must receive exactly these bytes and
    // match nobody.
    for (const std::string& nick : std::vector<std::string>{
             "a\" . system(\"id\") . \"", "$x", "{$_SERVER}", "a\\", "x&pid=1", "%41",
             "\"; echo \"pwned", "?>inline<?php echo 1;", std::string("nul\0byte", 8)}) {
        EXPECT_EQ(Search(client, nick), "") << nick;
        EXPECT_EQ(simulator.LastArgument(), nick);
    }
}

TEST_F(StatsClientTest, ClientsAliveTogetherShareTheEngine) {
    // Each with its own service and limits: the engine belongs to the process once.
    TServiceSimulator other{TALLVIK_SIMULATOR_PLAYERS};
    ASSERT_GT(other.Start(), 0);
    TPHPData first(Options());
    // A 300 ms total limit for the second client only; the first keeps 60000 ms.
    TPHPData::Options secondOptions = Options(300);
    secondOptions.statsUrl = other.BaseUrl();
    TPHPData second(secondOptions);
    EXPECT_EQ(second.EngineError(), "");
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    Refresh(second, data, kVeteran);
    // Only the second simulator was hit: each client's statsUrl decides where its requests go,
    // even though the engine is shared.
    EXPECT_EQ(other.RequestCount(), 3);
    EXPECT_EQ(simulator.RequestCount(), 0);
    // The second client's time limit is its own.
    other.InjectFault({TServiceSimulator::FaultKind::Delay, 1000, "/ASP/getplayerinfo", 1});
    // The injected 1000 ms delay exceeds the second client's 300 ms limit, so its refresh throws,
    // while the first client's 60000 ms limit lets its refresh finish.
    EXPECT_THROW(Refresh(second, data, kVeteran), TallvikError);
    Refresh(first, data, kVeteran);
    // Three requests, all on the first simulator, from the first client's refresh.
    EXPECT_EQ(simulator.RequestCount(), 3);
}

TEST_F(StatsClientTest, BF2HubAnswersTheGameClientOnly) {
    TPHPData::Options options = Options();
    // Both headers are sent as given; the simulator joins what it received with "|", so they can
    // be compared below.
    options.engine.headers = {"Host: BF2web.gamespy.com", "User-Agent: GameSpyHTTP/1.0"};
    TPHPData hub(options);
    data.AddPlayer("110000001", "", "", "", "", "", "", -1);
    Refresh(hub, data, "110000001");
    EXPECT_EQ(data.FindPlayer("110000001")->Score, "99001");
    EXPECT_EQ(simulator.LastStatsHeaders(), "BF2web.gamespy.com|GameSpyHTTP/1.0");
    // Without the game client's user agent: the service's error reply.
    options.engine.headers = {"Host: BF2web.gamespy.com"};
    TPHPData misconfigured(options);
    try {
        Refresh(misconfigured, data, "110000001");
        ADD_FAILURE() << "no error";
    } catch (const TallvikError& e) {
        // The message must carry the service's own error text.
        EXPECT_NE(std::string(e.what()).find("Invalid client"), std::string::npos) << e.what();
    }
}

TEST_F(StatsClientTest, AFailedFirstRequestEndsThePlayersRefresh) {
    // A silent or broken service costs one time-out per player, not three.
    using Kind = TServiceSimulator::FaultKind;
    TPHPData client(Options());
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    for (TServiceSimulator::Fault fault :
         {TServiceSimulator::Fault{Kind::HttpError, 500, "/ASP/getplayerinfo", 1},
          TServiceSimulator::Fault{Kind::Close, 0, "/ASP/getplayerinfo", 1}}) {
        simulator.ClearFaults();
        simulator.InjectFault(fault);
        // Only the difference is compared: after the first request fails, the other two of the
        // refresh are never sent.
        int before = simulator.RequestCount();
        EXPECT_THROW(Refresh(client, data, kVeteran), TallvikError);
        EXPECT_EQ(simulator.RequestCount() - before, 1);
    }
}

TEST_F(StatsClientTest, FailedRequestsAreClearErrors) {
    using Kind = TServiceSimulator::FaultKind;
    // The service's own word, or the transport's reason, tells "down" from "no such player":
    // a fetch that failed is not said as a player without statistics.
    const std::string failed = "Kunne ikke hente statistikken for spiller ";
    const std::string none = "Fant ingen statistikk for spiller ";
    struct Case {
        TServiceSimulator::Fault fault;
        std::string pid;
        std::string reason; // what the parentheses hold, or a part of it
        std::string said;   // how the message begins
    } cases[] = {
        {{Kind::HttpError, 500, "/ASP/getleaderboard.aspx", 1}, kVeteran, "error: 500", failed},
        {{Kind::Truncate, 0, "/ASP/getplayerinfo.aspx", 1}, kVeteran, "transfer closed", failed},
        {{Kind::Close, 0, "/ASP/getplayerinfo.aspx", 2}, kVeteran, "transfer closed", failed},
        {{Kind::Delay, 3000, "/ASP/getleaderboard.aspx", 1}, kVeteran, "timed out", failed},
        {{Kind::Oversize, 0, "/ASP/getplayerinfo.aspx", 1},
         kVeteran,
         "reply larger than 4194304 bytes",
         failed},
        {{Kind::Delay, 0, "/none", 1}, "999", "Player Not Found!", none},
    };
    // A 1500 ms total limit makes the 3000 ms delay case time out, while the other faults fail at
    // once.
    TPHPData client(Options(/*totalTimeoutMs=*/1500));
    for (const auto& c : cases) {
        simulator.ClearFaults();
        simulator.InjectFault(c.fault);
        // The nick "kept" shows that a failed refresh leaves the record's existing fields
        // untouched.
        TPlayer& player = data.AddPlayer(c.pid, "kept", "", "", "", "", "", -1);
        try {
            Refresh(client, data, c.pid);
            ADD_FAILURE() << "no error: " << c.reason;
        } catch (const TallvikError& e) {
            std::string message = e.what();
            // Every message is the prefix, the pid, a reason in parentheses and ").", e.g. "Kunne
            // ikke hente statistikken for spiller 45298761 (... timed out ...).".
            std::string start = c.said + c.pid + " (";
            EXPECT_EQ(message.substr(0, start.size()), start) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
            EXPECT_EQ(message.substr(message.size() - 2), ").") << message;
        }
        EXPECT_EQ(player.Nick, "kept");
        EXPECT_FALSE(player.Loaded);
        // Cleared each round, so the next case's AddPlayer starts from an empty list.
        data.ClearPlayers();
    }
    // The service is fine again afterwards.
    simulator.ClearFaults();
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    Refresh(client, data, kVeteran);
    EXPECT_TRUE(data.FindPlayer(kVeteran)->Loaded);
}

TEST_F(StatsClientTest, ServiceDown) {
    TPHPData::Options options = Options();
    // Stopped before the client is built, so nothing listens on the configured port and the
    // message must carry the transport's connect failure.
    simulator.Stop();
    TPHPData client(options);
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    try {
        Refresh(client, data, kVeteran);
        ADD_FAILURE() << "no error";
    } catch (const TallvikError& e) {
        EXPECT_NE(std::string(e.what()).find("(Failed to connect to 127.0.0.1 port"),
                  std::string::npos)
            << e.what();
    }
    // A search against the stopped service returns an empty pid instead of throwing.
    EXPECT_EQ(Search(client, "Tallvik Veteran"), "");
}

TEST_F(StatsClientTest, HttpsGoesThroughTheSameReader) {
    // The simulator speaks plain http: the TLS handshake fails in our reader, which names it.
    TPHPData::Options options = Options(1500);
    // substr(4) drops the leading "http", so the same host and port are addressed as https.
    options.statsUrl = "https" + simulator.BaseUrl().substr(4);
    TPHPData client(options);
    TPHPData::PlayerReplies replies = client.FetchPlayerReplies(kVeteran).get();
    // The handshake failure is reported in transportError and the future still completes; nothing
    // is thrown at this step.
    EXPECT_EQ(replies.data.output, "");
    EXPECT_NE(replies.data.transportError, "");
}

TEST_F(StatsClientTest, RefreshInTwoHalves) {
    TPHPData client(Options());
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    // The first half touches no record.
    TPHPData::PlayerReplies replies = client.FetchPlayerReplies(kVeteran).get();
    EXPECT_FALSE(data.FindPlayer(kVeteran)->Loaded);
    // The list may change meanwhile: the record is found again by id.
    data.AddPlayer(kNewPlayer, "", "", "", "", "", "", 0);
    client.FillPlayer(data, kVeteran, replies);
    EXPECT_EQ(data.FindPlayer(kVeteran)->Nick, "Tallvik Veteran");
    EXPECT_TRUE(data.FindPlayer(kVeteran)->Loaded);
    // The record added meanwhile stays unloaded, because only the record with the fetched pid is
    // filled.
    EXPECT_FALSE(data.FindPlayer(kNewPlayer)->Loaded);
    // A player deleted meanwhile is simply not filled.
    data.ClearPlayers();
    client.FillPlayer(data, kVeteran, replies);
    EXPECT_EQ(data.PlayerCount(), 0);
}

TEST_F(StatsClientTest, ARunningRequestCanBeCancelled) {
    // Without cancelling, the first reply would arrive after 20 s and fill the record.
    simulator.InjectFault({TServiceSimulator::FaultKind::Delay, 20000, "/ASP/", 3});
    TPHPData client(Options());
    // With the delay injected above, this future cannot complete on its own within the test.
    std::future<TPHPData::PlayerReplies> pending = client.FetchPlayerReplies(kVeteran);
    // Waits until the service has seen the first request, so the cancel hits a request in flight
    // and not one still to be sent.
    while (simulator.RequestCount() == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // After this call both unfinished replies report "cancelled", and get() returns instead of
    // waiting out the delay.
    client.CancelPending();
    TPHPData::PlayerReplies replies = pending.get();
    EXPECT_EQ(replies.data.transportError, "cancelled");
    EXPECT_EQ(replies.rank.transportError, "cancelled");
    EXPECT_EQ(simulator.RequestCount(), 1); // the other two never started
    // A request made afterwards runs as usual.
    simulator.ClearFaults();
    // The client still serves new requests after CancelPending.
    EXPECT_EQ(Search(client, "Fersk"), kNewPlayer);
}

TEST_F(StatsClientTest, WithoutTheEngineRequestsNameTheMissingLibrary) {
    TPHPData::Options options = Options();
    // A library path that does not exist leaves the engine unavailable, and EngineError names the
    // path.
    options.engine.phpLibrary = "/nowhere/libphp8.2.so";
    TPHPData client(options);
    EXPECT_EQ(client.EngineError(), "/nowhere/libphp8.2.so not found");
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    // The refresh path and the search path must throw the same message, built from a fixed prefix
    // and EngineError's text.
    for (auto request :
         std::initializer_list<std::function<void()>>{[&] { Refresh(client, data, kVeteran); },
                                                      [&] { Search(client, "Tallvik Veteran"); }}) {
        try {
            request();
            ADD_FAILURE() << "no error";
        } catch (const TallvikError& e) {
            EXPECT_STREQ(e.what(), "Kan ikke hente statistikk: /nowhere/libphp8.2.so not found");
        }
    }
    // No request reaches the service while the engine is missing.
    EXPECT_EQ(simulator.RequestCount(), 0);
}

TEST(RequestScripts, TemplatesAndPlaceholders) {
    // Templates are name=code entries separated by CRLF; STATS_HOST in the code is replaced by the
    // given base URL.
    TNameValueList templates = TPHPData::LoadTemplates(
        "searchplayer=@file(\"http://STATS_HOST/s?nick=NICK_NAME&again=NICK_NAME\");\r\n"
        "lower=@file(\"http://STATS_HOST/p?pid=player_pid\");",
        "http://127.0.0.1:9");
    // The entry is found whatever its letter case, the value is percent-encoded (space %20, quote
    // %22, dollar %24), and only the first NICK_NAME is replaced; the template's own ";" and the
    // wrapper's give ";;".
    std::string script = TPHPData::BuildScript(templates, "SearchPlayer", "NICK_NAME", "a b\"$");
    EXPECT_EQ(script, "<?php\r\n$results = "
                      "@file(\"http://127.0.0.1:9/s?nick=a%20b%22%24&again=NICK_NAME\");;\r\n"
                      "echo(\"<pre>\");\r\nforeach($results as $result) {\r\necho($result);\r\n}"
                      "\r\necho(\"</pre>\");\r\n?>");
    // A placeholder in other letter case is not replaced; a missing entry gives empty code.
    EXPECT_NE(TPHPData::BuildScript(templates, "lower", "PLAYER_PID", "1").find("player_pid"),
              std::string::npos);
    EXPECT_NE(TPHPData::BuildScript(templates, "map", "PLAYER_PID", "1").find("$results = ;"),
              std::string::npos);
    EXPECT_EQ(std::string(TPHPData::kScriptTemplate).size(), 114u);
}

TEST(RequestScripts, EndpointsAreCheckedBeforeTheyReachAScript) {
    struct Case {
        const char *url, *sanitised;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://bf2web.example.org/", "https://bf2web.example.org"},
        {"http://[::1]:9", "http://[::1]:9"},
        {"ftp://host", ""},
        {"http://", ""},
        {"http://host\"); system(\"id", ""},
        {"http://host/$x", ""},
        {"host:80", ""},
        {"http://:", ""}, // no host
        {"http://:80", ""},
        {"http://a:99999", ""}, // no such port
        {"http://a:0", ""},
        {"http://a:", ""},
        {"http://a:8x", ""},
        {"http://a:1:2", ""},
        {"http://[::1", ""},
        {"http://[]:80", ""},
        {"http://a:65535", "http://a:65535"},
        {"http://[::1]", "http://[::1]"},
    };
    // Accepted URLs come back without a trailing slash; anything else gives an empty string: a
    // scheme other than http or https, no host, a port of 0, above 65535 or not a number, an
    // unclosed or empty bracket, or characters such as a quote or $.
    for (const auto& c : cases) {
        EXPECT_EQ(SanitiseEndpoint(c.url), c.sanitised) << c.url;
    }
}
