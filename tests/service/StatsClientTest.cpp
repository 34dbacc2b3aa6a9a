#include "model/TallvikError.h"
#include "service/Endpoints.h"
#include "service/TPHPData.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

using namespace tallvik;
using tools::TServiceSimulator;

namespace {

const char kVeteran[] = "45298761";
const char kNewPlayer[] = "45300001";
const char kLatinNick[] = "45300002";
const char kSpecialForces[] = "45300003";

class StatsClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(simulator.Start(), 0); }

    TPHPData::Options Options(long totalTimeoutMs = 60000) const {
        TPHPData::Options options = TPHPData::DefaultOptions();
        options.statsUrl = simulator.BaseUrl();
        options.engine.connectTimeoutMs = 2000;
        options.engine.totalTimeoutMs = totalTimeoutMs;
        return options;
    }

    TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    TdmPlayerData data{TLocale::WithDecimalComma()};
};

} // namespace

TEST_F(StatsClientTest, RefreshFillsEachKindOfPlayer) {
    TPHPData client(Options());
    ASSERT_EQ(client.EngineError(), "");
    for (const char* pid : {kVeteran, kNewPlayer, kLatinNick, kSpecialForces}) {
        data.AddPlayer(pid, "", "", "", "", "", "", -1);
        client.RefreshPlayer(data, pid);
        const TPlayer& p = *data.FindPlayer(pid);
        EXPECT_TRUE(p.Loaded) << pid;
        EXPECT_EQ(p.Favourites.size(), 5u) << pid;
        EXPECT_EQ(p.Vehicles.size(), 8u) << pid;
    }
    EXPECT_EQ(simulator.RequestCount(), 12);

    const TPlayer& veteran = *data.FindPlayer(kVeteran);
    EXPECT_EQ(veteran.Nick, "Tallvik Veteran");
    EXPECT_EQ(veteran.CountryCode, "NO");
    EXPECT_EQ(veteran.TimePlayed, "1131:33:03");
    EXPECT_EQ(veteran.Ratio, "1,51");
    EXPECT_EQ(veteran.Favourites[4].substr(0, 19), "4=Strike @ Karkand\xA4");

    const TPlayer& fresh = *data.FindPlayer(kNewPlayer);
    EXPECT_EQ(fresh.CountryCode, ""); // score 0: not on the leaderboard
    EXPECT_EQ(fresh.Favourites[0].substr(0, 2), "=\xA4");
    EXPECT_EQ(fresh.Favourites[2].substr(0, 4), "-1=\xA4");

    EXPECT_EQ(data.FindPlayer(kLatinNick)->Nick, "\xC6rlig Kar");

    const TPlayer& sf = *data.FindPlayer(kSpecialForces);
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
    for (const auto& c : cases) {
        EXPECT_EQ(client.SearchPlayer(c.nick), c.pid) << c.nick;
        EXPECT_EQ(simulator.LastArgument(), c.nick);
    }
    // The search replaced the data reply: its values are what ResponseValue reads now.
    client.SearchPlayer("Tallvik Veteran");
    EXPECT_EQ(client.ResponseValue(rkData, "nick"), "Tallvik Veteran");
    EXPECT_EQ(client.ResponseValue(rkData, "scor"), "");
}

TEST_F(StatsClientTest, HostileNicksReachTheServiceAsTheyAre) {
    TPHPData client(Options());
    for (const std::string& nick : std::vector<std::string>{
             "a\" . system(\"id\") . \"", "$x", "{$_SERVER}", "a\\", "x&pid=1", "%41",
             "\"; echo \"pwned", "?>inline<?php echo 1;", std::string("nul\0byte", 8)}) {
        EXPECT_EQ(client.SearchPlayer(nick), "") << nick;
        EXPECT_EQ(simulator.LastArgument(), nick);
    }
}

TEST_F(StatsClientTest, FailedRequestsAreClearErrors) {
    struct Case {
        TServiceSimulator::Fault fault;
        std::string pid;
        std::string message;
    } cases[] = {
        {{TServiceSimulator::FaultKind::HttpError, 500, "/ASP/getleaderboard.aspx", 1},
         kVeteran,
         "Fant ingen statistikk for spiller 45298761."},
        {{TServiceSimulator::FaultKind::Truncate, 0, "/ASP/getplayerinfo.aspx", 1},
         kVeteran,
         "Fant ingen statistikk for spiller 45298761."},
        {{TServiceSimulator::FaultKind::Close, 0, "/ASP/getplayerinfo.aspx", 2},
         kVeteran,
         "Fant ingen statistikk for spiller 45298761."},
        {{TServiceSimulator::FaultKind::Delay, 3000, "/ASP/getleaderboard.aspx", 1},
         kVeteran,
         "Fant ingen statistikk for spiller 45298761."},
        {{TServiceSimulator::FaultKind::Delay, 0, "/none", 1},
         "999",
         "Fant ingen statistikk for spiller 999 (Player Not Found!)."},
    };
    TPHPData client(Options(/*totalTimeoutMs=*/500));
    for (const auto& c : cases) {
        simulator.ClearFaults();
        simulator.InjectFault(c.fault);
        TPlayer& player = data.AddPlayer(c.pid, "kept", "", "", "", "", "", -1);
        try {
            client.RefreshPlayer(data, c.pid);
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const TallvikError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(player.Nick, "kept");
        EXPECT_FALSE(player.Loaded);
        data.ClearPlayers();
    }
    // The service is fine again afterwards.
    simulator.ClearFaults();
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    client.RefreshPlayer(data, kVeteran);
    EXPECT_TRUE(data.FindPlayer(kVeteran)->Loaded);
}

TEST_F(StatsClientTest, ServiceDown) {
    TPHPData::Options options = Options();
    simulator.Stop();
    TPHPData client(options);
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    EXPECT_THROW(client.RefreshPlayer(data, kVeteran), TallvikError);
    EXPECT_EQ(client.SearchPlayer("Tallvik Veteran"), "");
}

TEST_F(StatsClientTest, NoRequestForAPlayerNotInTheList) {
    TPHPData client(Options());
    client.RefreshPlayer(data, kVeteran);
    EXPECT_EQ(simulator.RequestCount(), 0);
}

TEST_F(StatsClientTest, WithoutTheEngineNoRequestIsAttempted) {
    TPHPData::Options options = Options();
    options.engine.phpLibrary = "/nowhere/libphp8.2.so";
    TPHPData client(options);
    EXPECT_EQ(client.EngineError(), "/nowhere/libphp8.2.so not found");
    EXPECT_EQ(client.SearchPlayer("Tallvik Veteran"), "");
    data.AddPlayer(kVeteran, "", "", "", "", "", "", -1);
    EXPECT_THROW(client.RefreshPlayer(data, kVeteran), TallvikError);
    EXPECT_EQ(simulator.RequestCount(), 0);
}

TEST(RequestScripts, TemplatesAndPlaceholders) {
    TNameValueList templates = TPHPData::LoadTemplates(
        "searchplayer=@file(\"http://STATS_HOST/s?nick=NICK_NAME&again=NICK_NAME\");\r\n"
        "lower=@file(\"http://STATS_HOST/p?pid=player_pid\");",
        "http://127.0.0.1:9");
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SanitiseEndpoint(c.url), c.sanitised) << c.url;
    }
}
