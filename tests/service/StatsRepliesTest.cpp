/*
 * Tests TStatsReplies without any network: SetReply stores the reply text for each kind (rkData,
 * rkRank, rkMap), ParseResponse turns captured output into name=value lines, ResponseValue reads
 * one key, and FillPlayer combines the three replies into a TPlayer. Replies come from fixture
 * files or from Reply, which wraps one header/data pair in the service's framing and the <pre>
 * tags the request script adds. FillTest runs each fill case under a decimal comma locale and a
 * decimal point locale, and L adapts the expected decimals to the one in use. Failing fills are
 * checked for their message and for which record fields they leave changed.
 */
#include "model/TallvikError.h"
#include "service/TStatsReplies.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

using namespace tallvik;
using test::Row;

namespace {

std::string Fixture(const std::string& name) {
    return test::ReadFixture("replies/" + name);
}

// What the request script writes around a reply.
std::string Captured(const std::string& reply) {
    return "<pre>" + reply + "</pre>";
}

// A reply of the service with one header/data pair of the given keys and values.
std::string Reply(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Builds the three fixed first lines, which parsing skips, then the given pair, then a closing
    // "$" line; e.g. {{"a","1"}} adds the lines "H\ta" and "D\t1".
    std::string h = "H", d = "D";
    for (const auto& [k, v] : pairs) {
        h += "\t" + k;
        d += "\t" + v;
    }
    return Captured("O\nH\tasof\nD\t1733990500\n" + h + "\n" + d + "\n$\t10\t$");
}

// Returns the pairs ParseResponse leaves in the list; when a header was paired, the first entry is
// the marker "H=D".
std::vector<std::string> Parsed(const std::string& output) {
    TNameValueList list;
    list.SetText(output);
    TStatsReplies::ParseResponse(list);
    return list.Lines;
}

using Lines = std::vector<std::string>;

class FillTest : public ::testing::TestWithParam<TLocale> {
protected:
    TdmPlayerData data{GetParam()};
    TStatsReplies replies;
    // Every test starts with a record whose nick is "cached", so a failed fill can be seen to
    // leave it.
    TPlayer& player = data.AddPlayer("45298761", "cached", "", "", "", "", "", -1);

    // Three fixture replies for one player, which together fill every field.
    void SetVeteran() {
        replies.SetReply(rkData, Captured(Fixture("playerdata_veteran.txt")));
        replies.SetReply(rkRank, Captured(Fixture("playerrank_veteran.txt")));
        replies.SetReply(rkMap, Captured(Fixture("map_veteran.txt")));
    }
    // Localised decimal text: "1,22" stays on a "," system and becomes "1.22" on a "." one.
    std::string L(std::string text) const {
        for (auto& c : text) {
            if (c == ',') {
                c = GetParam().decimalSeparator;
            }
        }
        return text;
    }
};

} // namespace

TEST(ParseResponse, LinesAndPairing) {
    struct Case {
        std::string output;
        Lines pairs;
    } cases[] = {
        {"", {}},
        {"<pre>O\nH\ta\nD\t1", {}}, // three lines: never examined
        {"<pre>O\nx\ny\nH\ta\tb\nD\t1\t2\n</pre>", {"H=D", "a=1", "b=2"}},
        {"1\n2\n3\nH\ta\nD\t1\nD\t2\nH\tb\n", {"H=D", "b=2"}}, // the last of each wins
        {"1\n2\n3\nh\ta\nD\t1\nHx\tc\n", {"Hx=D", "c=1"}},     // a capital H only
        {"1\n2\n3\nH\ta\tb\nD\t1", {"H=D", "a=1", "b="}},      // missing data fields
        {"1\n2\n3\nH\ta\nD\t1\t2\t3", {"H=D", "a=1"}},         // extra ones are dropped
        {"1\n2\n3\nH\ta\t\tb\nD\t1\t2\t3", {"H=D", "a=1", "=2", "b=3"}},
        {"1\n2\n3\nH\ta\t\nD\t1\t2", {"H=D", "a=1"}}, // a TAB at the end ends the pairing
        {"1\n2\n3\nH\tk\nD\tx=y", {"H=D", "k=x=y"}},
        {"1\r\n2\r3\nH\ta\r\nD\t\xA4\r\n", {"H=D", "a=\xA4"}},
        {"1\n2\n3\nD\t1\n", {}}, // no header: nothing
    };
    // The cases pin these rules: the first three lines are skipped; a line starting with a capital
    // H is a header whose first field becomes the marker key; the last header and the last data
    // line win; missing data fields give empty values and extra ones are dropped; a trailing tab
    // on the header ends the pairing; CR and CRLF both end a line.
    for (const auto& c : cases) {
        EXPECT_EQ(Parsed(c.output), c.pairs) << c.output;
    }
}

TEST(ParseResponse, ValuesAreReadByKeyWithoutRegardToCase) {
    TStatsReplies replies;
    // pid appears twice and the first value wins, while the nick's value keeps its own "=".
    replies.SetReply(rkData, Reply({{"pid", "1"}, {"Nick", "a=b"}, {"pid", "2"}}));
    EXPECT_EQ(replies.ResponseValue(rkData, "PID"), "1"); // the first entry wins
    EXPECT_EQ(replies.ResponseValue(rkData, "nick"), "a=b");
    EXPECT_EQ(replies.ResponseValue(rkData, "missing"), "");
    // A reply kind that was never set, and kinds outside the known ones such as 3 or -1, all give
    // an empty string.
    EXPECT_EQ(replies.ResponseValue(rkRank, "pid"), "");
    EXPECT_EQ(replies.ResponseValue(3, "pid"), "");
    EXPECT_EQ(replies.ResponseValue(-1, "pid"), "");
}

TEST(ParseResponse, SearchWithSeveralMatchesGivesTheLastPlayer) {
    TStatsReplies replies;
    // Two matches under one header: the last data line wins, so the result is 222.
    replies.SetReply(rkData, Captured("O\nH\tasof\nD\t1\nH\tn\tpid\tnick\tscore\n"
                                      "D\t1\t111\tAlpha\t5\nD\t2\t222\tAlphonse\t7\n$\t9\t$"));
    EXPECT_EQ(replies.ResponseValue(rkData, "pid"), "222");
    // A header with no data line gives no pid at all.
    replies.SetReply(rkData, Captured("O\nH\tasof\nD\t1\nH\tn\tpid\tnick\tscore\n$\t9\t$"));
    EXPECT_EQ(replies.ResponseValue(rkData, "pid"), "");
}

TEST(ParseResponse, RecognisesTheServiceErrorReply) {
    TNameValueList list;
    list.SetText(Captured(Fixture("error_not_found.txt")));
    // The error fixture sets serviceError and serviceMessage and leaves no header and no lines, so
    // none of it can be read as data.
    TStatsReplies::ReplyShape shape = TStatsReplies::ParseResponse(list);
    EXPECT_TRUE(shape.serviceError);
    EXPECT_EQ(shape.serviceMessage, "Player Not Found!");
    EXPECT_FALSE(shape.header);
    EXPECT_TRUE(list.Lines.empty());
}

TEST_P(FillTest, VeteranFillsEveryField) {
    SetVeteran();
    replies.FillPlayer(player, data);
    EXPECT_TRUE(player.Loaded);
    EXPECT_EQ(player.Nick, "Tallvik Veteran");
    EXPECT_EQ(player.CountryCode, "NO");
    EXPECT_EQ(player.TimePlayed, "1131:33:03");
    EXPECT_EQ(player.Score, "182345");
    EXPECT_EQ(player.Rank, "21");
    // Accuracy keeps a point in both locales, unlike the other decimal fields.
    EXPECT_EQ(player.Accuracy, "19.85");
    EXPECT_EQ(player.KillsPerRound, L("6,12"));
    EXPECT_EQ(player.DeathsPerRound, L("4,06"));
    EXPECT_EQ(player.ScorePerHour, L("161,1438"));
    EXPECT_EQ(player.Ratio, L("1,51"));
    // Unix seconds are divided into days and shifted by 25569 days, the form the date fields hold.
    EXPECT_DOUBLE_EQ(player.LastBattle, 1733990400 / 86400.0 + 25569);
    EXPECT_DOUBLE_EQ(player.Joined, 1117584000 / 86400.0 + 25569);
    EXPECT_EQ(player.Favourites,
              (Lines{Row({"0=USA", "583:20:00", "2333", "1909", L("1,22")}),
                     Row({"0=Assault Rifles", "361:06:40", "10833", "8666", L("1,25")}),
                     Row({"0=Armor", "138:53:20", "2500", "1666", L("1,56")}),
                     Row({"1=Assault", "416:40:00", "11538", "9375", L("1,23")}),
                     Row({"4=Strike @ Karkand", "250:00:00", "450", "360", L("1,25")})}));
    // Eight rows: six vehicle kinds, then a total with an empty ratio and an average, as
    // CategoryRules works out.
    EXPECT_EQ(player.Vehicles, (Lines{Row({"138:53:20", "2500", "1666", L("1,561"), "100"}),
                                      Row({"83:20:00", "1500", "1000", L("1,560"), "60"}),
                                      Row({"11:06:40", "200", "133", L("1,564"), "8"}),
                                      Row({"61:06:40", "1100", "733", L("1,561"), "44"}),
                                      Row({"25:00:00", "450", "300", L("1,560"), "18"}),
                                      Row({"04:10:00", "75", "50", L("1,560"), "3"}),
                                      Row({"323:36:40", "5825", "3882", "", "233"}),
                                      Row({"53:56:06", "970", "647", L("1,561"), "38"})}));
}

TEST_P(FillTest, CategoryRules) {
    // Army 0 and 3 tie (the first listed wins); weapon 2 has no deaths; vehicle 1 counts its
    // road kills in the ratio only; class 5 never shows; times sum to 100 seconds.
    replies.SetReply(rkData, Reply({{"atm-0", "500"},
                                    {"atm-3", "500"},
                                    {"atm-1", "499"},
                                    {"fwea", "2"},
                                    {"wtm-2", "60"},
                                    {"wkl-2", "10"},
                                    {"fveh", "1"},
                                    {"vtm-1", "100"},
                                    {"vkl-1", "7"},
                                    {"vkr-1", "3"},
                                    {"vdt-1", "4"},
                                    {"vtm-5", "9999"},
                                    {"vkl-5", "9999"},
                                    {"fkit", "6"},
                                    {"fmap", "104"}}));
    replies.SetReply(rkRank, Captured(Fixture("playerrank_unranked.txt")));
    replies.SetReply(rkMap, Reply({{"mtm-104", "30"}}));
    replies.FillPlayer(player, data);
    EXPECT_EQ(player.Favourites[0].substr(0, 6), "0=USA\xA4");
    // Weapon 2: 60 s shows as 01:00 with 10 kills and 0 deaths; with no deaths the ratio is the
    // kill count, 10,00.
    EXPECT_EQ(player.Favourites[1], Row({"2=Carbines", "01:00", "10", "0", L("10,00")}));
    // Vehicle 1: 100 s shows as 01:40; the ratio (7 + 3) / 4 = 2,50 counts the road kills, while
    // the kills column stays 7.
    EXPECT_EQ(player.Favourites[2], Row({"1=Aviator", "01:40", "7", "4", L("2,50")}));
    // Map 104's name carries its own note, and the map row shows its time as the raw 30.
    EXPECT_EQ(player.Favourites[4], Row({"104=Hingan Hills (This map has never been released)",
                                         "30", "0", "0", L("0,00")}));
    // The same vehicle in the vehicle table has a three-decimal ratio and its road kills, 3, in
    // the last field.
    EXPECT_EQ(player.Vehicles[1], Row({"01:40", "7", "4", L("2,500"), "3"}));
    // The total counts vehicle 1 only, because vehicle 5 is left out, and the total has no ratio.
    EXPECT_EQ(player.Vehicles[6], Row({"01:40", "7", "4", "", "3"}));
    // 100 div 6 = 16 seconds; the average ratio is the mean of the six ratios.
    EXPECT_EQ(player.Vehicles[7], Row({"16", "1", "0", L("0,417"), "0"}));
    EXPECT_EQ(player.CountryCode, ""); // not on the leaderboard
    EXPECT_TRUE(player.Loaded);
}

TEST_P(FillTest, PlayersWithLittleDataComplete) {
    // No army time, never in a vehicle (fveh -1), no category figures at all.
    replies.SetReply(rkData, Reply({{"nick", "Fersk"},
                                    {"time", "abc"},
                                    {"fveh", "-1"},
                                    {"fwea", ""},
                                    {"lbtl", "-5"},
                                    {"jond", "4294967296"}}));
    replies.SetReply(rkRank, Captured(Fixture("playerrank_unranked.txt")));
    replies.SetReply(rkMap, Reply({{"mtm-0", "0"}}));
    // Set to 123 first: after the fill LastBattle reads 0, not the old value.
    player.LastBattle = 123;
    replies.FillPlayer(player, data);
    EXPECT_TRUE(player.Loaded);
    // The time "abc" gives "00" without an error, unlike a category time that is not a number.
    EXPECT_EQ(player.TimePlayed, "00");
    EXPECT_EQ(player.LastBattle, 0.0); // out of range: not set
    EXPECT_EQ(player.Joined, 0.0);
    // Each favourite row is empty (time 00, zero counts, ratio 0,00); the vehicle favourite
    // carries the -1 from fveh.
    const std::string none = Row({"", "00", "0", "0", L("0,00")});
    EXPECT_EQ(player.Favourites,
              (Lines{"=" + none, "=" + none, "-1=" + none, "=" + none, "=" + none}));
    EXPECT_EQ(player.Vehicles.size(), 8u);
}

TEST_P(FillTest, TimesNoOneCanHavePlayedCountAsNotCarried) {
    // Summed as they are, these would overflow (undefined behaviour) and show garbage.
    replies.SetReply(rkData, Reply({{"atm-0", "10"},
                                    {"vtm-0", "9223372036854775807"},
                                    {"vtm-6", "1"},
                                    {"vtm-1", "-7"},
                                    {"fveh", "0"}}));
    replies.SetReply(rkRank, Captured(Fixture("playerrank_unranked.txt")));
    replies.SetReply(rkMap, Reply({{"mtm-0", "0"}}));
    replies.FillPlayer(player, data);
    // Vehicle 0's time at the int64 maximum and vehicle 1's negative time count as zero, so the
    // Armor favourite shows 00.
    EXPECT_EQ(player.Favourites[2], Row({"0=Armor", "00", "0", "0", L("0,00")}));
    // vtm-1 = -7 shows as 00 in row 1, while row 5 shows vehicle 6's single second as 01.
    EXPECT_EQ(player.Vehicles[0].substr(0, 3), "00\xA4");
    EXPECT_EQ(player.Vehicles[1].substr(0, 3), "00\xA4");
    EXPECT_EQ(player.Vehicles[5].substr(0, 3), "01\xA4");
    EXPECT_EQ(player.Vehicles[6].substr(0, 3), "01\xA4"); // the total
    EXPECT_EQ(player.Vehicles[7].substr(0, 3), "00\xA4"); // 1 div 6
}

TEST_P(FillTest, ErrorMessagesAreUtf8) {
    // The service's texts and values are Latin-1; the message the user reads is UTF-8.
    replies.SetReply(rkData,
                     Captured("E\nH\tasof\terr\nD\t1\tSpiller \xC6rlig finnes ikke\n$\t1\t$"));
    replies.SetReply(rkRank, "");
    replies.SetReply(rkMap, "");
    // A reply whose first line is E carries the err text, and its Latin-1 byte must reach the
    // message in its UTF-8 form.
    try {
        replies.FillPlayer(player, data);
        ADD_FAILURE() << "no error";
    } catch (const TallvikError& e) {
        EXPECT_STREQ(e.what(), "Fant ingen statistikk for spiller 45298761 (Spiller \u00C6rlig "
                               "finnes ikke).");
    }
    SetVeteran();
    // Only the data reply is replaced; the rank and map replies from SetVeteran stay. A weapon
    // time that is not a number throws TConvertError, and its text is converted to UTF-8 as well.
    replies.SetReply(rkData, Reply({{"atm-0", "100"}, {"fwea", "1"}, {"wtm-1", "\xD8"}}));
    try {
        replies.FillPlayer(player, data);
        ADD_FAILURE() << "no error";
    } catch (const TConvertError& e) {
        EXPECT_STREQ(e.what(), "'\u00D8' is not a valid integer value");
    }
}

TEST_P(FillTest, ATimeThatIsNotANumberStopsTheRefresh) {
    SetVeteran();
    replies.FillPlayer(player, data);
    // Reset by hand so that the failing fill can be seen not to set it again.
    player.Loaded = false;
    replies.SetReply(
        rkData, Reply({{"nick", "Changed"}, {"atm-0", "100"}, {"fwea", "1"}, {"wtm-1", "12x"}}));
    try {
        replies.FillPlayer(player, data);
        FAIL() << "no error";
    } catch (const TConvertError& e) {
        EXPECT_STREQ(e.what(), "'12x' is not a valid integer value");
    }
    EXPECT_EQ(player.Nick, "Changed");       // fields set before the error keep their values
    EXPECT_EQ(player.Favourites.size(), 1u); // the rows built so far
    EXPECT_EQ(player.Vehicles.size(), 8u);   // not reached: the old rows
    EXPECT_FALSE(player.Loaded);
}

TEST_P(FillTest, ARefreshWithoutStatisticsIsAClearErrorAndChangesNothing) {
    struct Case {
        std::string data, rank, map, message;
    } cases[] = {
        {"", "", "", "Fant ingen statistikk for spiller 45298761."},
        {Captured(Fixture("error_not_found.txt")), Captured(Fixture("error_not_found.txt")),
         Captured(Fixture("error_not_found.txt")),
         "Fant ingen statistikk for spiller 45298761 (Player Not Found!)."},
        // A header without a data line, and a leaderboard without a header.
        {Captured("O\n2\n3\nH\tnick\n$"), Captured(Fixture("playerrank_veteran.txt")),
         Captured(Fixture("map_veteran.txt")), "Fant ingen statistikk for spiller 45298761."},
        {Captured(Fixture("playerdata_veteran.txt")), Captured("O\n2\n3\n$"),
         Captured(Fixture("map_veteran.txt")), "Fant ingen statistikk for spiller 45298761."},
        {Captured(Fixture("playerdata_veteran.txt")), Captured(Fixture("playerrank_veteran.txt")),
         Captured(Fixture("error_not_found.txt")),
         "Fant ingen statistikk for spiller 45298761 (Player Not Found!)."},
    };
    // Each case sets all three replies, so nothing carries over from the case before.
    for (const auto& c : cases) {
        replies.SetReply(rkData, c.data);
        replies.SetReply(rkRank, c.rank);
        replies.SetReply(rkMap, c.map);
        try {
            replies.FillPlayer(player, data);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const TallvikError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // Unlike a conversion error part-way through, these failures change no field: the nick
        // stays cached, Score stays empty and the record unloaded.
        EXPECT_EQ(player.Nick, "cached");
        EXPECT_TRUE(player.Score.empty());
        EXPECT_FALSE(player.Loaded);
    }
}

// Each instance is named comma or point after its locale's decimal separator.
INSTANTIATE_TEST_SUITE_P(
    Locales, FillTest, ::testing::Values(TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()),
    [](const auto& info) { return info.param.decimalSeparator == ',' ? "comma" : "point"; });
