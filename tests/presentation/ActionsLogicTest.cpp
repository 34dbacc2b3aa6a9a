// The rules of the list's actions and of the hover summary, without Qt.
#include "model/Numbers.h"
#include "presentation/HoverHints.h"
#include "presentation/MapPacks.h"
#include "presentation/PlayerActions.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

using namespace tallvik;

TEST(PlayerActions, PassProgressCountsPlayerSectionsOnly) {
    struct Case {
        int players;
        std::vector<int> values;
    } cases[] = {{4, {25, 50, 75, 100}}, {3, {33, 66, 100}}, {1, {100}}, {2, {50, 100}}};
    for (const auto& c : cases) {
        std::vector<int> values;
        for (int step = 1; step <= c.players; ++step) {
            values.push_back(PassProgress(step, c.players));
        }
        EXPECT_EQ(values, c.values) << c.players;
    }
    // A first run's file holds only player sections: still 0 to 100.
    TIniDocument onlyPlayers = TIniDocument::Parse("[1]\n[2]\n[3]\n");
    EXPECT_EQ(PlayerSections(onlyPlayers, TLocale{}).size(), 3u);
}

TEST(PlayerActions, TheRefreshSubmenuCarriesEachSectionsId) {
    TIniDocument doc = TIniDocument::Parse(
        "[settings]\nMainID=1\n[1]\nName=Twin\n[2]\nName=Twin\n[3]\n[4]\nName=-\n[Formstate]\n");
    std::vector<GridMenuEntry> entries = GridMenuEntries(doc, TLocale{});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].caption, "Twin");
    EXPECT_EQ(entries[1].caption, "Twin");
    EXPECT_EQ(entries[1].pid, "2"); // the second twin refreshes the second twin
    EXPECT_EQ(entries[2].caption, "");
    EXPECT_EQ(entries[2].pid, "3");
    EXPECT_EQ(entries[3].caption, "-"); // an ordinary item, never a separator
    // One player section is enough for the items (and their separator).
    EXPECT_EQ(GridMenuEntries(TIniDocument::Parse("[7]\nName=Solo\n"), TLocale{}).size(), 1u);
    EXPECT_TRUE(
        GridMenuEntries(TIniDocument::Parse("[settings]\n[Formstate]\n"), TLocale{}).empty());
}

TEST(PlayerActions, TextsAndAddresses) {
    EXPECT_EQ(MainPlayerMessage("Tallvik Veteran"),
              "\"Tallvik Veteran\" vil automatisk bli oppdatert ved oppstart.");
    EXPECT_EQ(PlayerSiteAddress("http://bf2s.com", "45298761"), "http://bf2s.com/player/45298761/");
}

TEST(PlayerActions, AddPlayerInputSplitting) {
    struct Case {
        std::string input;
        std::vector<std::string> entries;
    } cases[] = {
        {"", {}},
        {",", {""}},
        {"45298761", {"45298761"}},
        {"45298761,45300002", {"45298761", "45300002"}},
        {"a,", {"a"}},
        {",a", {"", "a"}},
        {" Tallvik Veteran , SF_Operator", {" Tallvik Veteran ", " SF_Operator"}},
        {"a,,b", {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitPlayerInput(c.input), c.entries) << c.input;
    }
    // Which entries are ids: with a decimal comma, "1.5" is a nick and "-5" an id.
    TLocale comma = TLocale::WithDecimalComma();
    EXPECT_FALSE(IsNumberText("1.5", comma));
    EXPECT_TRUE(IsNumberText("-5", comma));
    EXPECT_TRUE(IsNumberText("1,5", comma));
}

class HoverTest : public ::testing::TestWithParam<TLocale> {
protected:
    std::string L(std::string text) const {
        for (auto& c : text) {
            if (c == '.') {
                c = GetParam().decimalSeparator;
            }
        }
        return text;
    }
    HoverHint Hint(int column, const std::string& now, const std::string& stored) const {
        TPlayer p;
        TStoredStats s;
        std::string* figure[] = {&p.ScorePerHour, &p.Accuracy, &p.Ratio, &p.KillsPerRound,
                                 &p.DeathsPerRound};
        std::string* before[] = {&s.SPM, &s.Accuracy, &s.Ratio, &s.KillsPerRound,
                                 &s.DeathsPerRound};
        *figure[column - 3] = now;
        *before[column - 3] = stored;
        return PlayerHint(p, column, s, GetParam());
    }
};

TEST_P(HoverTest, ChangesSinceTheLastExit) {
    struct Case {
        int column;
        std::string now, stored;
        bool show;
        std::string text;
        bool worse;
    } cases[] = {
        {3, L("110.25"), L("100.5"), true, L("+9.75"), false},
        {3, "90", L("100.5"), true, L("-10.50"), true},
        {4, "21.5", "20", true, L("+1.50%"), false}, // the service's "." is read on "," too
        {4, "20", "20", false, "", false},
        {5, L("1.5"), "", false, "", false}, // added since the last exit: nothing to compare
        {6, L("2.00"), L("2.10"), true, L("-0.10"), true},
        {7, L("0.75"), L("0.5"), true, L("+0.25"), true},  // more deaths: worse
        {7, L("0.25"), L("0.5"), true, L("-0.25"), false}, // fewer: no sign, normal colour
        // A figure an earlier run stored with the other separator ("SPM=150,0000" saved on a
        // "," system, read on a "." one, and the other way round) is read at its value.
        {3, L("161.14"), "150,0000", true, L("+11.14"), false},
        {3, L("161.14"), "150.0000", true, L("+11.14"), false},
    };
    for (const auto& c : cases) {
        HoverHint hint = Hint(c.column, c.now, c.stored);
        EXPECT_EQ(hint.show, c.show) << c.column << " " << c.now;
        EXPECT_EQ(hint.text, c.text) << c.column << " " << c.now;
        EXPECT_EQ(hint.worse, c.worse) << c.column << " " << c.now;
    }
}

TEST_P(HoverTest, TimePerDayAndLastSeen) {
    EXPECT_EQ(FormatPerDay(1132, 400), "2t 49m 48s ");
    TPlayer p;
    p.TimePlayed = "1131:33:03";
    p.LastBattle = 45000;
    p.Joined = 44600; // 400 days before
    HoverHint hint = PlayerHint(p, 8, {}, GetParam());
    ASSERT_TRUE(hint.show);
    EXPECT_NE(hint.text.find("\nSpilletid pr. dag: 2t 49m 48s "), std::string::npos) << hint.text;
    EXPECT_EQ(hint.text.rfind("Siden: ", 0), 0u);
    p.TimePlayed = "45:10"; // under an hour: 0 + 1 hours
    EXPECT_NE(PlayerHint(p, 8, {}, GetParam()).text.find("0t 0m 9s "), std::string::npos);
    p.Joined = 44999.5; // less than a day
    EXPECT_FALSE(PlayerHint(p, 8, {}, GetParam()).show);
    p.Joined = 44600;
    p.LastBattle = 0; // no last battle: no count from 1899
    EXPECT_FALSE(PlayerHint(p, 8, {}, GetParam()).show);
    EXPECT_FALSE(PlayerHint(p, 9, {}, GetParam()).show);
    p.LastBattle = 45000;
    EXPECT_EQ(PlayerHint(p, 9, {}, GetParam()).text.rfind("Sist online: ", 0), 0u);
    p.OnlineStatus = "Server  (3/16)";
    EXPECT_FALSE(PlayerHint(p, 9, {}, GetParam()).show); // the map instead
    for (int column : {0, 1, 10}) {
        EXPECT_FALSE(PlayerHint(p, column, {}, GetParam()).show);
    }
    // A figure not known yet: the hover says when it comes.
    EXPECT_EQ(PlayerHint(p, 2, {}, GetParam()).text,
              "Ikke kjent enn\xE5: kommer med neste oppdatering.");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, HoverTest, ::testing::Values(TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()),
    [](const auto& info) { return info.param.decimalSeparator == ',' ? "comma" : "point"; });

TEST(Hover, HeaderHintsAndServerMaps) {
    EXPECT_EQ(HeaderHint(3).text, "Score per hour");
    EXPECT_EQ(HeaderHint(5).text, "Kills / Deaths / Ratio");
    EXPECT_EQ(HeaderHint(6).text, "Kills per round");
    EXPECT_EQ(HeaderHint(7).text, "Deaths per round");
    EXPECT_FALSE(HeaderHint(0).show);
    std::vector<std::string> packs = MapPackTable();
    EXPECT_EQ(ServerMapName(" Strike at Karkand ", packs), "strike_at_karkand");
    EXPECT_EQ(ServerMapName("Devils Perch", packs), "devils_perch");
    EXPECT_EQ(ServerMapName("Unknown Map", packs), "Unknown_Map");
    ServerMap warlord = ReadServerMap("Warlord", packs);
    EXPECT_EQ(warlord.name, "warlord");
    EXPECT_EQ(warlord.pack, gpSF);
    EXPECT_TRUE(warlord.matched);
    EXPECT_FALSE(ReadServerMap("Unknown Map", packs).matched);
    TPlayer p;
    p.ServerMap = "Wake Island 2007";
    p.OnlineStatus = "S  (1/2)";
    EXPECT_EQ(ServerMapLabel(p), "WAKE ISLAND 2007\nS  (1/2)");
}
