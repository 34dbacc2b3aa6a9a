/*
 * Checks the presentation layer's pure logic by driving table-like cases through its public
 * functions and classes and comparing exact strings, counts or order. The covered pieces range
 * from caption animation, input validation and report texts to the rank-progress rules and the
 * career view built on them. Many expectations pin whole Norwegian sentences, so any change to
 * their wording must be matched here. Cases whose first member is a description or input repeat it
 * in failure messages to show which row broke. The last test sets TZ itself, and clears it
 * afterwards, because its result depends on the local day.
 */
#include "model/Translate.h"
#include "presentation/CareerView.h"
#include "presentation/CustomNetworkProblems.h"
#include "presentation/Language.h"
#include "presentation/MapPacks.h"
#include "presentation/PlayerReport.h"
#include "presentation/RankRules.h"
#include "presentation/StartArguments.h"
#include "presentation/TCaptionAnimator.h"
#include "presentation/TErrorReport.h"
#include "presentation/TNoticeBoard.h"
#include "presentation/VersionCaptions.h"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>

using namespace tallvik;

// The animator types one character per tick, blinks between empty and full text until the full
// text has come back five times, then erases one character per tick and starts over.
TEST(CaptionAnimator, TypesBlinksFiveTimesErasesAndStartsAgain) {
    TCaptionAnimator animator;
    animator.SetText("ab");
    std::vector<std::string> shown;
    // For a two-letter text one cycle is 2 typing + 10 blinking + 2 erasing = 14 ticks. The 17
    // ticks therefore also cover the wrap into the next cycle, including its first blink.
    for (int i = 0; i < 17; ++i) {
        shown.push_back(animator.Tick());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab",                    // typing
                                               "", "ab", "", "ab", "", "ab", // blinking...
                                               "", "ab", "", "ab",           // ...five restores
                                               "a", "",                      // erasing
                                               "a", "ab", ""}));             // and again
    // A new text starts over from an empty caption.
    animator.SetText("xyz");
    // SetText in the middle of a cycle discards the old progress, so nothing is shown until the
    // next Tick.
    EXPECT_EQ(animator.Shown(), "");
    EXPECT_EQ(animator.Tick(), "x");
    // An animator that never got a text keeps yielding an empty caption.
    TCaptionAnimator empty;
    EXPECT_EQ(empty.Tick(), "");
}

TEST(CustomNetworkProblems, AnEmptyAddressCountsOnlyWhereTheOwnServerWasChosen) {
    // Only the opening words of each Norwegian message are compared, so the rest of a message can
    // be reworded without touching these cases.
    const std::string required = "Egen server trenger";
    const std::string malformed = "Adressen må begynne";
    const std::string header = "Hver hodelinje";
    struct Case {
        std::string address, headers;
        CustomAddress need;
        std::vector<std::string> starts; // the problems, by their first words
    } cases[] = {
        {"", "", CustomAddress::Optional, {}},
        {"", "", CustomAddress::Required, {required}},
        {"http://stats.example:8080/", "X-A: a | Host: h", CustomAddress::Required, {}},
        {"ftp://stats.example", "", CustomAddress::Optional, {malformed}},
        {"ftp://stats.example", "", CustomAddress::Required, {required}},
        {"http://stats.example:70000", "bad line", CustomAddress::Optional, {malformed, header}},
        {"", "X-A\x01: a", CustomAddress::Optional, {header}},
    };
    // Problems come back in a fixed order, address before headers. When the address is required
    // and fails, only the "required" message is given, not the malformed one (the ftp cases). A
    // port above 65535, a header line without a colon and a control character in a header name all
    // count as problems.
    for (const Case& c : cases) {
        std::vector<std::string> problems = CustomNetworkProblems(c.address, c.headers, c.need);
        ASSERT_EQ(problems.size(), c.starts.size()) << c.address << " / " << c.headers;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            // rfind with start position 0 can only match at the beginning, so this is a
            // starts-with test.
            EXPECT_EQ(problems[i].rfind(c.starts[i], 0), 0u) << problems[i];
        }
    }
}

TEST(VersionTexts, Captions) {
    // The newer-version caption is pinned character for character, including its run of spaces,
    // because the two texts share the window title.
    EXPECT_EQ(UpToDateCaption("2.5"), "Tallvik - Ver. 2.5");
    EXPECT_EQ(NewerVersionCaption("2.5", "2.6"),
              "Tallvik - Ver. 2.5                <<<<<  NB!! >>>>>     Ny versjon 2.6 "
              "tilgjengelig! Trykk \"Last ned\"!");
}

TEST(StartOptions, TheSaveSwitchIsTheExactFirstArgument) {
    struct Case {
        std::vector<std::string> args;
        bool shown;
    } cases[] = {
        {{"tallvik"}, false},
        {{"tallvik", "/btnsave"}, true},
        {{"tallvik", "/BTNSAVE"}, false},
        {{"tallvik", "x", "/btnsave"}, false},
        {{"tallvik", "/btnsave "}, false},
    };
    // Only args[1] is looked at and must equal the switch exactly: no case folding, no trailing
    // space, and no search through later arguments. args[0] is the program name.
    for (const auto& c : cases) {
        EXPECT_EQ(SaveButtonRequested(c.args), c.shown) << c.args.size();
    }
}

TEST(ErrorReport, TextSubjectAndCaption) {
    // The three fields are the error's class name, its message and a multi-line detail text.
    TErrorReport report{"TallvikError", "Fant ingen statistikk for spiller 1.", "a\nb"};
    // Build joins every part with CRLF and converts the detail's bare newlines as well. The two
    // arguments appear on their own line and then together.
    EXPECT_EQ(report.Build("Debian GNU/Linux 12", "Linux 6.1"),
              "Teknisk: \r\n\r\nDebian GNU/Linux 12\r\nDebian GNU/Linux 12 Linux 6.1\r\n"
              "========================================\r\nException:\r\n\r\n"
              "Fant ingen statistikk for spiller 1.\r\n"
              "========================================\r\na\r\nb");
    EXPECT_EQ(report.Subject(), "Feil i programmet Tallvik - Fant ingen statistikk for spiller 1.");
    // message is a plain field and Subject is recomputed from it on each call. When the message
    // contains "Source:", the subject keeps only the text from there on.
    report.message = "Access violation. Source: module x";
    EXPECT_EQ(report.Subject(), "Feil i programmet Tallvik - Source: module x");
    EXPECT_EQ(report.Caption(), " Feil i programmet \"Tallvik\": TallvikError");
}

TEST(MapPacks, TheTableAndItsLookUp) {
    std::vector<std::string> table = MapPackTable();
    // Each entry has the form "map=PACK". The first and last entries are checked so that a
    // reordering of the table is noticed.
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table.front(), "bf2c_airshow=BF");
    EXPECT_EQ(table.back(), "highway_tampa=BF");
    struct Case {
        std::string map, resolved;
        int pack;
    } cases[] = {
        {"Strike_at_Karkand", "strike_at_karkand", gpBF},
        {"warlord", "warlord", gpSF},
        {"surge", "surge", gpSF},                   // Special Forces, whatever the old table said
        {"zatar_wetlands", "zatar_wetlands", gpBF}, // the base game's
        {"oil", "daqing_oilfields", gpBF},          // the first that contains it
        {"great_wall", "great_wall", gpEF},
        {"midnight_sun", "midnight_sun", gpAF},
        {"nowhere", "nowhere", gpBF},
        {"", "", gpBF},
    };
    // ResolveMapPack lowercases the name in place and, on a substring match, replaces it with the
    // first table entry that contains it ("oil" becomes "daqing_oilfields"). The name is therefore
    // copied first. Unknown and empty names are left as they are and count as the base game, gpBF.
    // The "surge" case shows its pack is decided apart from what the table says.
    for (auto c : cases) {
        std::string map = c.map;
        EXPECT_EQ(ResolveMapPack(map, table), c.pack) << c.map;
        EXPECT_EQ(map, c.resolved) << c.map;
    }
}

TEST(Language, EnglishForEnglishLocalesNorwegianOtherwiseUnlessChosen) {
    struct Case {
        const char* setting;
        const char* system;
        const char* language;
    } cases[] = {
        {"", "en_GB.UTF-8", "en"}, {"", "en_US", "en"},   {"", "en", "en"},
        {"", "nb_NO.UTF-8", "nb"}, {"", "nn_NO", "nb"},   {"", "no", "nb"},
        {"", "C", "nb"},           {"", "", "nb"},        {"", "de_DE.UTF-8", "nb"},
        {"", "eng", "nb"},         {"nb", "en_GB", "nb"}, {"en", "nb_NO", "en"},
        {"fr", "en_GB", "en"},     {"fr", "nb_NO", "nb"},
    };
    // An explicit "en" or "nb" setting wins, and any other setting falls back to the system
    // locale. Only a locale whose language part is exactly "en" gives English ("eng" does not).
    // Everything else, including "C" and an empty locale, gives Norwegian.
    for (const Case& c : cases) {
        EXPECT_EQ(tallvik::ChooseLanguage(c.setting, c.system), c.language)
            << "'" << c.setting << "' '" << c.system << "'";
    }
}

TEST(Translate, PlaceholdersAreFilledInOnePass) {
    using tallvik::Fill;
    // Fill substitutes every %N with the Nth value (1-based) in one scan, so "%2 & %3" inside a
    // value is copied literally and never expanded a second time.
    EXPECT_EQ(Fill("%1 spiller nå på %2 (%3)", {"%2 & %3", "=TV= 24/7", "karkand"}),
              "%2 & %3 spiller nå på =TV= 24/7 (karkand)");
    EXPECT_EQ(Fill("%2 før %1", {"a", "b"}), "b før a");
    // A placeholder with no value stays in the text rather than becoming empty.
    EXPECT_EQ(Fill("%1 og %2", {"bare en"}), "bare en og %2"); // a missing value stays visible
    // A percent sign not followed by a digit is ordinary text.
    EXPECT_EQ(Fill("100 % sikker", {"x"}), "100 % sikker");
    // With no translation installed, Tr returns the source text unchanged.
    EXPECT_EQ(tallvik::Tr("TListActions", "Alle"), "Alle"); // no translation installed
}

TEST(Report, CsvFieldsASpreadsheetWouldRunAreQuotedAsText) {
    struct Case {
        const char* field;
        const char* csv;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+cmd|' /C calc'!A0", "\"'+1+cmd|' /C calc'!A0\""},
        {"-=Clan=- Bob", "\"'-=Clan=- Bob\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tx", "\"'\tx\""},
        {"-1.5", "-1.5"}, // the program's own figures stay numbers
        {"19.85 %", "19.85 %"},
        {"1,30", "\"1,30\""},
        {"Kar, \"Den\"", "\"Kar, \"\"Den\"\"\""},
        {"Tallvik Veteran", "Tallvik Veteran"},
    };
    // A field starting with =, +, -, @ or a tab gets an apostrophe in front and is quoted, so a
    // spreadsheet reads it as text. A leading minus that forms a valid number ("-1.5") is left
    // alone. A comma or a quote forces quoting, and embedded quotes are doubled; plain text stays
    // bare.
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.csv) << c.field;
    }
}

TEST(NoticeBoard, WhatWaitsForTheUserFirstThenProblemsTheNewestFirstAndOnePerKey) {
    TNoticeBoard board;
    EXPECT_FALSE(board.Shown());
    // A notice carries a key, a kind, its text and a flag; notices of Waiting kind sort before
    // Problem ones.
    board.Post({"welcome", TNoticeKind::Waiting, "waiting", true});
    board.Post({"history", TNoticeKind::Problem, "history off", false});
    board.Post({"refresh", TNoticeKind::Problem, "first", true});
    // Posting under an existing key replaces that notice, so "first" is gone. As the newest
    // problem, "second" also moves ahead of "history off".
    board.Post({"refresh", TNoticeKind::Problem, "second", true}); // replaces its key's notice
    ASSERT_TRUE(board.Shown());
    // The typed nick waiting for its network comes before the built-in player's failure.
    EXPECT_EQ(board.Shown()->text, "waiting");
    // Behind counts the notices besides the one shown, here 3 - 1 = 2.
    EXPECT_EQ(board.Behind(), 2);
    std::vector<std::string> order;
    for (const TNotice& notice : board.InOrder()) {
        order.push_back(notice.text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"waiting", "second", "history off"}));
    // Chosen from the bar's list: shown until it goes.
    board.Choose("history");
    EXPECT_EQ(board.Shown()->text, "history off");
    // Dismiss removes the shown notice from the board. Once "welcome" is cleared as well, only
    // "second" remains, hence Behind 0.
    board.Dismiss();
    EXPECT_EQ(board.Shown()->text, "waiting");
    board.Clear("welcome");
    EXPECT_EQ(board.Shown()->text, "second");
    EXPECT_EQ(board.Behind(), 0);
    // The first failure is given in full and the rest only counted: one is written out in words
    // ("én"), more as a number.
    EXPECT_EQ(FailedPlayersText({"A (x).", "B (y)."}), "A (x). Det samme gjaldt én spiller til.");
    EXPECT_EQ(FailedPlayersText({"A (x).", "B.", "C."}), "A (x). Det samme gjaldt 2 spillere til.");
}

TEST(RankRules, EachThresholdEachRoadTheGeneralsGatesTheGivenRanksAndTheTop) {
    // Builds a career holding every given award at one level, with both of its times zero.
    auto with = [](std::vector<const char*> ids, int level) {
        TCareer career;
        for (const char* id : ids) {
            career.awards.push_back({id, level, 0, 0});
        }
        return career;
    };
    // The nine awards the rules treat as the combat badges that the Gunnery Sergeant road and the
    // first general rank require.
    const std::vector<const char*> combatIds = {"1031406", "1031619", "1031119",
                                                "1031120", "1031109", "1031115",
                                                "1031121", "1031105", "1031113"};
    // The six awards treated as the vehicle badges that Sergeant Major and the second general rank
    // require.
    const std::vector<const char*> vehicleIds = {"1220118", "1222016", "1220803",
                                                 "1220122", "1220104", "1031923"};
    TCareer none;
    TCareer combat = with(combatIds, 1), combatVeteran = with(combatIds, 2);
    TCareer vehicles = with(vehicleIds, 1), vehiclesVeteran = with(vehicleIds, 2);
    // Times are in seconds played; -1 means unknown and counts as no time at all.
    const std::int64_t hour = 3600;
    // next and toGo describe the road taken. other and otherMissing name a rank this career could
    // not take and the badges it lacks. minutesToGo is the time still missing. For example, rank 1
    // at 150 points needs 500 for rank 2, so toGo is 350; a Colonel with 1000 of 1080 hours has 80
    // * 60 minutes to go, and with unknown time all 64800.
    struct Case {
        const char* what;
        int rank;
        long long score;
        const TCareer* career;
        std::int64_t seconds;
        std::optional<int> next;
        long long toGo;
        std::size_t missing;
        bool given;
        std::optional<int> other;
        std::size_t otherMissing;
        long long minutesToGo;
    } cases[] = {
        {"private", 0, 0, &none, -1, 1, 150, 0, false, {}, 0, 0},
        {"private, there", 0, 150, &none, -1, 1, 0, 0, false, {}, 0, 0},
        {"pfc", 1, 150, &none, -1, 2, 350, 0, false, {}, 0, 0},
        {"lance corporal", 2, 799, &none, -1, 3, 1, 0, false, {}, 0, 0},
        {"corporal", 3, 800, &none, -1, 4, 1700, 0, false, {}, 0, 0},
        {"sergeant", 4, 2500, &none, -1, 5, 2500, 0, false, {}, 0, 0},
        {"staff sergeant", 5, 7999, &none, -1, 6, 1, 0, false, {}, 0, 0},
        // Gunnery Sergeant: First Sergeant with the combat badges, else Master Sergeant, with
        // what First Sergeant still needs.
        {"gunnery, badges", 6, 8000, &combat, -1, 8, 12000, 0, false, {}, 0, 0},
        {"gunnery, none", 6, 8000, &none, -1, 7, 12000, 0, false, 8, 9, 0},
        // Master and First Sergeant: Sergeant Major with the vehicle badges, else Master
        // Gunnery Sergeant; never First Sergeant from Master Sergeant.
        {"master, none", 7, 25000, &none, -1, 9, 25000, 0, false, 10, 6, 0},
        {"master, vehicles", 7, 25000, &vehicles, -1, 10, 25000, 0, false, {}, 0, 0},
        {"master, combat", 7, 25000, &combat, -1, 9, 25000, 0, false, 10, 6, 0},
        {"first, vehicles", 8, 50000, &vehicles, -1, 10, 0, 0, false, {}, 0, 0},
        // Second Lieutenant from 9, 10 or the given 11; 11 is never a road.
        {"master gunnery", 9, 55000, &none, -1, 12, 5000, 0, false, {}, 0, 0},
        {"sergeant major", 10, 55000, &none, -1, 12, 5000, 0, false, {}, 0, 0},
        {"sergeant major of the corps", 11, 55000, &none, -1, 12, 5000, 0, false, {}, 0, 0},
        {"2nd lt", 12, 60000, &none, -1, 13, 15000, 0, false, {}, 0, 0},
        {"1st lt", 13, 75000, &none, -1, 14, 15000, 0, false, {}, 0, 0},
        {"captain", 14, 90000, &none, -1, 15, 25000, 0, false, {}, 0, 0},
        {"major", 15, 115000, &none, -1, 16, 10000, 0, false, {}, 0, 0},
        {"lt colonel", 16, 125000, &none, -1, 17, 25000, 0, false, {}, 0, 0},
        // The generals: the nine combat badges at veteran and 1,080 hours; then the six vehicle
        // badges at veteran and 1,250 hours; then 1,440 hours.
        {"colonel, basic combat", 17, 150000, &combat, 2000 * hour, 18, 30000, 9, false, {}, 0, 0},
        {"colonel, veteran, short of time",
         17,
         180000,
         &combatVeteran,
         1000 * hour,
         18,
         0,
         0,
         false,
         {},
         0,
         80 * 60},
        {"colonel, time unknown", 17, 180000, &combatVeteran, -1, 18, 0, 0, false, {}, 0, 64800},
        {"brigadier, vehicles basic",
         18,
         180000,
         &vehicles,
         2000 * hour,
         19,
         0,
         6,
         false,
         {},
         0,
         0},
        {"brigadier, vehicles veteran",
         18,
         180000,
         &vehiclesVeteran,
         2000 * hour,
         19,
         0,
         0,
         false,
         {},
         0,
         0},
        {"major general", 19, 190000, &none, 1400 * hour, 20, 10000, 0, false, {}, 0, 40 * 60},
        // General is given: the way there has no points to go.
        {"lieutenant general", 20, 250000, &none, -1, 21, 0, 0, true, {}, 0, 0},
        {"general", 21, 400000, &none, -1, std::nullopt, 0, 0, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // Each expectation names the case, so a failing row shows which rank or road broke.
        TRankProgress p = RankProgressOf(c.rank, c.score, *c.career, c.seconds);
        EXPECT_EQ(p.next, c.next) << c.what;
        EXPECT_EQ(p.toGo, c.toGo) << c.what;
        EXPECT_EQ(p.missingBadges.size(), c.missing) << c.what;
        EXPECT_EQ(p.nextIsGiven, c.given) << c.what;
        EXPECT_EQ(p.other, c.other) << c.what;
        EXPECT_EQ(p.otherMissing.size(), c.otherMissing) << c.what;
        EXPECT_EQ(p.minutesToGo, c.minutesToGo) << c.what;
    }
    // A veteran badge is not an expert one: one of them basic is still missing.
    TCareer almost = combatVeteran;
    // Lowering one award to basic leaves exactly that badge missing, as the veteran level is the
    // one required here.
    almost.awards[0].level = 1;
    ASSERT_EQ(RankProgressOf(17, 180000, almost).missingBadges.size(), 1u);
    EXPECT_STREQ(RankProgressOf(17, 180000, almost).missingBadges[0].id, "1031406");
    // Rank 12 starts at 60000 and rank 13 at 75000, so 67500 is (67500 - 60000) / 15000 = 0.5 of
    // the way.
    EXPECT_DOUBLE_EQ(RankProgressOf(12, 67500, none).done, 0.5);
    // The roads as the table has them.
    EXPECT_EQ(RanksReachedFrom(6), (std::vector<int>{7, 8}));
    EXPECT_EQ(RanksReachedFrom(7), (std::vector<int>{9, 10}));
    EXPECT_EQ(RanksReachedFrom(10), (std::vector<int>{12}));
    EXPECT_EQ(RanksReachedFrom(20), (std::vector<int>{21}));
    EXPECT_TRUE(RanksReachedFrom(21).empty());
}

TEST(CareerView, RankProgressBadgesMedalsAndUnlocksByTheReferenceTables) {
    // The locale groups thousands with a space, which is why the texts below read "7 655" and "1
    // 080".
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer p;
    p.Rank = "6"; // Gunnery Sergeant
    p.Score = "25000";
    TCareer career;
    career.fetched = 1765620000;
    // Award fields are id, level, the time it was won and the time its first level was won. A
    // medal's level counts how often it was won.
    career.awards = {{"1220104", 2, 1765000000, 1700000000}, // Veteran Air Defense
                     {"2051907", 3, 1765000000, 1700000000}, // Gold Star, three times
                     {"3240301", 1, 0, 0}};                  // Combat Action Ribbon
    // Unlocks are an id and whether it was chosen. The view lists the full set of 14 and counts
    // the chosen ones.
    career.unlocks = {{"11", true}, {"22", false}};
    TCareerView v = BuildCareerView(p, career, data);
    EXPECT_EQ(v.rankName, "Gunnery Sergeant");
    // Without the combat badges the road goes to Master Sergeant; First Sergeant says what it
    // still needs.
    EXPECT_EQ(v.nextRankName, "Master Sergeant");
    EXPECT_EQ(v.progressText, "Poengene til Master Sergeant er nådd");
    EXPECT_TRUE(v.missing.empty());
    ASSERT_EQ(v.conditions.size(), 1u);
    EXPECT_EQ(v.conditions[0].rfind("Til First Sergeant mangler: Basic Knife Combat, ", 0), 0u)
        << v.conditions[0];
    // Won badges come first; one not won has level 0 and shows its basic picture. Pictures are
    // named "BADGE_<id>_<level>".
    ASSERT_EQ(v.badges.size(), 31u); // every kind, won or not
    EXPECT_EQ(v.badges[0].name, "Veteran Air Defense");
    EXPECT_EQ(v.badges[0].level, 2);
    EXPECT_EQ(v.badges[0].picture, "BADGE_1220104_2");
    EXPECT_EQ(v.badges[1].level, 0); // not won: greyed, its basic level pictured
    EXPECT_EQ(v.badges[1].picture, "BADGE_1031120_1");
    ASSERT_EQ(v.medals.size(), 28u);
    // The tables' ribbons and the two service ribbons they lack.
    ASSERT_EQ(v.ribbons.size(), 30u);
    EXPECT_EQ(v.ribbons.back().name, "North American Service Ribbon");
    // A veteran badge's hover says when its basic level was won too.
    EXPECT_NE(v.badges[0].hint.find("\nBasic Air Defense vunnet "), std::string::npos)
        << v.badges[0].hint;
    // An award no table knows is shown by its id, never left out; the unlocks still free.
    TCareer odd = career;
    // Unknown ids are never dropped: 3999999 ends the ribbons and 1999999 ends the badges, both
    // named by their id.
    odd.awards.push_back({"3999999", 1, 0, 0});
    odd.awards.push_back({"1999999", 2, 0, 0});
    // A non-zero enlisted count adds how many unlocks can still be chosen; with 0 the text is
    // empty.
    odd.enlisted = 2;
    TCareerView shown = BuildCareerView(p, odd, data);
    EXPECT_EQ(shown.ribbons.back().name, "Ukjent utmerkelse 3999999");
    EXPECT_EQ(shown.ribbons.back().level, 1);
    EXPECT_EQ(shown.badges.back().name, "Ukjent merke 1999999");
    EXPECT_EQ(shown.freeText, ", 2 kan velges ennå");
    EXPECT_EQ(v.freeText, "");
    auto gold = std::find_if(v.medals.begin(), v.medals.end(),
                             [](const TAwardView& m) { return m.id == "2051907"; });
    EXPECT_EQ(gold->level, 3);
    EXPECT_EQ(gold->hint.rfind("Gold Star: vunnet 3 ganger", 0), 0u) << gold->hint;
    EXPECT_EQ(v.unlocks.size(), 14u);
    EXPECT_EQ(v.chosen, 1);
    // Short of the points: how many, in the grid's hover too.
    p.Score = "12345";
    EXPECT_EQ(BuildCareerView(p, career, data).progressText,
              "7 655 poeng igjen til Master Sergeant");
    // The grid's hover is the progress text followed by each condition, one per line.
    EXPECT_EQ(NextRankHint(p, career, data),
              "7 655 poeng igjen til Master Sergeant\nTil First Sergeant mangler: Basic Knife "
              "Combat, Basic Pistol Combat, Basic Assault Combat, Basic Anti-tank Combat, Basic "
              "Sniper Combat, Basic Spec-Ops Combat, Basic Support Combat, Basic Engineer Combat, "
              "Basic Medic Combat");
    // A Colonel short of veteran combat badges and of time: both said.
    TPlayer colonel = p;
    colonel.Rank = "17";
    colonel.Score = "181000";
    colonel.SecondsPlayed = 1000 * 3600;
    // A score of 181000 already passes 180000, so only the nine veteran combat badges and 1080 -
    // 1000 = 80 hours are missing.
    TCareerView road = BuildCareerView(colonel, career, data);
    EXPECT_EQ(road.nextRankName, "Brigadier General");
    EXPECT_EQ(road.missing.size(), 9u);
    EXPECT_EQ(road.missing[0], "Veteran Knife Combat");
    ASSERT_EQ(road.conditions.size(), 1u);
    EXPECT_EQ(road.conditions[0],
              "Brigadier General krever også 1 080 timer spilt: 80 timer igjen");
    // Scores no score can be: said, never counted with (no overflow on the way).
    for (const char* impossible : {"-99999999999999999999", "1e300", "nan", "inf"}) {
        p.Score = impossible;
        TCareerView odd = BuildCareerView(p, career, data);
        EXPECT_NE(odd.progressText.find("kan ikke være en poengsum"), std::string::npos)
            << impossible << ": " << odd.progressText;
        EXPECT_EQ(odd.done, 0.0) << impossible;
    }
    // Scores are held within 2^53 either way. The lowest therefore leaves 75000 - (-2^53) points
    // to go, and the highest reaches the next rank without overflowing.
    EXPECT_EQ(RankProgressOf(12, LLONG_MIN, career).toGo, 75000 + (1LL << 53));
    EXPECT_EQ(RankProgressOf(12, LLONG_MAX, career).toGo, 0);
    // Restores a normal score after the loop, for the checks that follow.
    p.Score = "12345";
    // A new player, and a career never fetched: nothing won, said so.
    TCareerView fresh = BuildCareerView(p, std::nullopt, data);
    EXPECT_FALSE(fresh.known);
    EXPECT_EQ(fresh.status, "Karrieren er ikke hentet ennå.");
    // What a later fetch brings that is worth an alert.
    TCareer later = career;
    // A higher level of an award already held counts as new and is named by its new level, as does
    // an award not held before.
    later.awards[0].level = 3;                    // Expert Air Defense
    later.awards.push_back({"2190703", 1, 0, 0}); // Good Conduct Medal
    EXPECT_EQ(NewAwards(career, later, data),
              (std::vector<std::string>{"Expert Air Defense", "Good Conduct Medal"}));
    EXPECT_TRUE(NewAwards(later, later, data).empty());
    p.Nick = "Ola";
    // The names are joined with commas after the nick; an empty list gives no alert at all.
    EXPECT_EQ(AwardsAlert(p, NewAwards(career, later, data)),
              "Ola har vunnet Expert Air Defense, Good Conduct Medal");
    EXPECT_EQ(AwardsAlert(p, {}), "");
    // A promotion is told only when the rank before was known and lower.
    EXPECT_EQ(PromotionAlert(p, "5", data), "Ola er forfremmet til Gunnery Sergeant");
    EXPECT_EQ(PromotionAlert(p, "", data), "");
    EXPECT_EQ(PromotionAlert(p, "6", data), "");
    EXPECT_EQ(PromotionAlert(p, "7", data), "");
}

TEST(CareerView, FetchedTodayGoesByTheLocalDay) {
    // The result depends on the local calendar, so the zone is fixed for the test and tzset is
    // called to apply it.
    setenv("TZ", "Europe/Oslo", 1);
    tzset();
    const std::int64_t noon = 1765623600;               // 13 December 2025, 12:00 in Oslo
    // 11 hours before noon is still the same local day; 13 hours before falls on the previous one.
    EXPECT_TRUE(FetchedToday(noon - 11 * 3600, noon));  // 01:00 the same day
    EXPECT_FALSE(FetchedToday(noon - 13 * 3600, noon)); // 23:00 the day before
    // 0 stands for never fetched; a fetch time later than now is not counted as today either.
    EXPECT_FALSE(FetchedToday(0, noon));                // never
    EXPECT_FALSE(FetchedToday(noon + 60, noon));        // the clock went back
    // Clears the zone again so later tests run with the process default.
    unsetenv("TZ");
    tzset();
}
