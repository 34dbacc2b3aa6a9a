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

TEST(CaptionAnimator, TypesBlinksFiveTimesErasesAndStartsAgain) {
    TCaptionAnimator animator;
    animator.SetText("ab");
    std::vector<std::string> shown;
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
    EXPECT_EQ(animator.Shown(), "");
    EXPECT_EQ(animator.Tick(), "x");
    TCaptionAnimator empty;
    EXPECT_EQ(empty.Tick(), "");
}

TEST(CustomNetworkProblems, AnEmptyAddressCountsOnlyWhereTheOwnServerWasChosen) {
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
    for (const Case& c : cases) {
        std::vector<std::string> problems = CustomNetworkProblems(c.address, c.headers, c.need);
        ASSERT_EQ(problems.size(), c.starts.size()) << c.address << " / " << c.headers;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].rfind(c.starts[i], 0), 0u) << problems[i];
        }
    }
}

TEST(VersionTexts, Captions) {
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
    for (const auto& c : cases) {
        EXPECT_EQ(SaveButtonRequested(c.args), c.shown) << c.args.size();
    }
}

TEST(ErrorReport, TextSubjectAndCaption) {
    TErrorReport report{"TallvikError", "Fant ingen statistikk for spiller 1.", "a\nb"};
    EXPECT_EQ(report.Build("Debian GNU/Linux 12", "Linux 6.1"),
              "Teknisk: \r\n\r\nDebian GNU/Linux 12\r\nDebian GNU/Linux 12 Linux 6.1\r\n"
              "========================================\r\nException:\r\n\r\n"
              "Fant ingen statistikk for spiller 1.\r\n"
              "========================================\r\na\r\nb");
    EXPECT_EQ(report.Subject(), "Feil i programmet Tallvik - Fant ingen statistikk for spiller 1.");
    report.message = "Access violation. Source: module x";
    EXPECT_EQ(report.Subject(), "Feil i programmet Tallvik - Source: module x");
    EXPECT_EQ(report.Caption(), " Feil i programmet \"Tallvik\": TallvikError");
}

TEST(MapPacks, TheTableAndItsLookUp) {
    std::vector<std::string> table = MapPackTable();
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
    for (const Case& c : cases) {
        EXPECT_EQ(tallvik::ChooseLanguage(c.setting, c.system), c.language)
            << "'" << c.setting << "' '" << c.system << "'";
    }
}

TEST(Translate, PlaceholdersAreFilledInOnePass) {
    using tallvik::Fill;
    EXPECT_EQ(Fill("%1 spiller nå på %2 (%3)", {"%2 & %3", "=TV= 24/7", "karkand"}),
              "%2 & %3 spiller nå på =TV= 24/7 (karkand)");
    EXPECT_EQ(Fill("%2 før %1", {"a", "b"}), "b før a");
    EXPECT_EQ(Fill("%1 og %2", {"bare en"}), "bare en og %2"); // a missing value stays visible
    EXPECT_EQ(Fill("100 % sikker", {"x"}), "100 % sikker");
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
    for (const Case& c : cases) {
        EXPECT_EQ(CsvField(c.field), c.csv) << c.field;
    }
}

TEST(NoticeBoard, ProblemsFirstTheNewestFirstAndOnePerKey) {
    TNoticeBoard board;
    EXPECT_FALSE(board.Shown());
    board.Post({"welcome", TNoticeKind::Waiting, "waiting", true});
    board.Post({"history", TNoticeKind::Problem, "history off", false});
    board.Post({"refresh", TNoticeKind::Problem, "first", true});
    board.Post({"refresh", TNoticeKind::Problem, "second", true}); // replaces its key's notice
    ASSERT_TRUE(board.Shown());
    EXPECT_EQ(board.Shown()->text, "second");
    EXPECT_EQ(board.Behind(), 2);
    board.Dismiss();
    EXPECT_EQ(board.Shown()->text, "history off");
    board.Clear("history");
    EXPECT_EQ(board.Shown()->text, "waiting");
    EXPECT_EQ(board.Behind(), 0);
    EXPECT_EQ(FailedPlayersText({"A (x).", "B (y)."}), "A (x). Det samme gjaldt én spiller til.");
    EXPECT_EQ(FailedPlayersText({"A (x).", "B.", "C."}), "A (x). Det samme gjaldt 2 spillere til.");
}

TEST(RankRules, EachThresholdTheBadgeGatedRanksAndTheTop) {
    TCareer none;
    TCareer combat; // every kit's combat badge, basic
    for (const char* id : {"1031406", "1031619", "1031119", "1031120", "1031109", "1031115",
                           "1031121", "1031105", "1031113"}) {
        combat.awards.push_back({id, 1, 0, 0});
    }
    struct Case {
        int rank;
        long long score;
        const TCareer* career;
        std::optional<int> next;
        long long toGo;
        std::size_t missing;
        bool given;
    } cases[] = {
        {0, 0, &none, 1, 150, 0, false},
        {0, 150, &none, 1, 0, 0, false},
        {1, 150, &none, 2, 350, 0, false},
        {2, 799, &none, 3, 1, 0, false},
        {3, 800, &none, 4, 1700, 0, false},
        {4, 2500, &none, 5, 2500, 0, false},
        {5, 7999, &none, 6, 1, 0, false},
        {6, 8000, &none, 7, 12000, 0, false},
        // First Sergeant: the points of a Master Sergeant, and every combat badge.
        {7, 25000, &none, 8, 0, 9, false},
        {7, 25000, &combat, 8, 0, 0, false},
        {8, 20000, &none, 9, 30000, 0, false},
        // Sergeant Major: the vehicle badges too.
        {9, 50000, &none, 10, 0, 6, false},
        // Sergeant Major of the Corps is given: after Sergeant Major comes 2nd Lieutenant.
        {10, 55000, &none, 12, 5000, 0, false},
        {11, 55000, &none, 12, 5000, 0, false},
        {12, 60000, &none, 13, 15000, 0, false},
        {13, 75000, &none, 14, 15000, 0, false},
        {14, 90000, &none, 15, 25000, 0, false},
        {15, 115000, &none, 16, 10000, 0, false},
        {16, 125000, &none, 17, 25000, 0, false},
        {17, 150000, &none, 18, 30000, 4, false},
        {18, 180000, &none, 19, 0, 9, false},
        {18, 180000, &combat, 19, 0, 9, false},
        {19, 190000, &none, 20, 10000, 0, false},
        // General is given: the way there has no points to go.
        {20, 250000, &none, 21, 0, 0, true},
        {21, 400000, &none, std::nullopt, 0, 0, false},
    };
    for (const Case& c : cases) {
        TRankProgress p = RankProgressOf(c.rank, c.score, *c.career);
        EXPECT_EQ(p.next, c.next) << c.rank << " " << c.score;
        EXPECT_EQ(p.toGo, c.toGo) << c.rank << " " << c.score;
        EXPECT_EQ(p.missingBadges.size(), c.missing) << c.rank << " " << c.score;
        EXPECT_EQ(p.nextIsGiven, c.given) << c.rank;
    }
    // Brigadier General: veteran vehicle badges; a basic one is not enough.
    TCareer vehicles;
    for (const char* id : {"1220118", "1220803", "1222016", "1220122"}) {
        vehicles.awards.push_back({id, 2, 0, 0});
    }
    EXPECT_TRUE(RankProgressOf(17, 180000, vehicles).missingBadges.empty());
    vehicles.awards[0].level = 1;
    ASSERT_EQ(RankProgressOf(17, 180000, vehicles).missingBadges.size(), 1u);
    EXPECT_STREQ(RankProgressOf(17, 180000, vehicles).missingBadges[0].id, "1220118");
    EXPECT_DOUBLE_EQ(RankProgressOf(12, 67500, none).done, 0.5);
}

TEST(CareerView, RankProgressBadgesMedalsAndUnlocksByTheReferenceTables) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer p;
    p.Rank = "7"; // Master Sergeant
    p.Score = "25000";
    TCareer career;
    career.fetched = 1765620000;
    career.awards = {{"1220104", 2, 1765000000, 1700000000}, // Veteran Air Defense
                     {"2051907", 3, 1765000000, 1700000000}, // Gold Star, three times
                     {"3240301", 1, 0, 0}};                  // Combat Action Ribbon
    career.unlocks = {{"11", true}, {"22", false}};
    TCareerView v = BuildCareerView(p, career, data);
    EXPECT_EQ(v.rankName, "Master Sergeant");
    EXPECT_EQ(v.nextRankName, "First Sergeant");
    EXPECT_EQ(v.progressText, "Poengene til First Sergeant er nådd");
    ASSERT_EQ(v.missing.size(), 9u); // every kit's basic combat badge
    EXPECT_EQ(v.missing[0], "Basic Knife Combat");
    ASSERT_EQ(v.badges.size(), 31u); // every kind, won or not
    EXPECT_EQ(v.badges[0].name, "Veteran Air Defense");
    EXPECT_EQ(v.badges[0].level, 2);
    EXPECT_EQ(v.badges[0].picture, "BADGE_1220104_2");
    EXPECT_EQ(v.badges[1].level, 0); // not won: greyed, its basic level pictured
    EXPECT_EQ(v.badges[1].picture, "BADGE_1031120_1");
    ASSERT_EQ(v.medals.size(), 28u);
    ASSERT_EQ(v.ribbons.size(), 28u);
    auto gold = std::find_if(v.medals.begin(), v.medals.end(),
                             [](const TAwardView& m) { return m.id == "2051907"; });
    EXPECT_EQ(gold->level, 3);
    EXPECT_EQ(gold->hint.rfind("Gold Star: vunnet 3 ganger", 0), 0u) << gold->hint;
    EXPECT_EQ(v.unlocks.size(), 14u);
    EXPECT_EQ(v.chosen, 1);
    // Short of the points: how many, in the grid's hover too.
    p.Score = "12345";
    EXPECT_EQ(BuildCareerView(p, career, data).progressText,
              "7 655 poeng igjen til First Sergeant");
    EXPECT_EQ(NextRankHint(p, career, data),
              "7 655 poeng igjen til First Sergeant\nMangler: Basic Knife Combat, Basic Pistol "
              "Combat, Basic Assault Combat, Basic Anti-tank Combat, Basic Sniper Combat, Basic "
              "Spec-Ops Combat, Basic Support Combat, Basic Engineer Combat, Basic Medic Combat");
    // Scores no score can be: said, never counted with (no overflow on the way).
    for (const char* impossible : {"-99999999999999999999", "1e300", "nan", "inf"}) {
        p.Score = impossible;
        TCareerView odd = BuildCareerView(p, career, data);
        EXPECT_NE(odd.progressText.find("kan ikke være en poengsum"), std::string::npos)
            << impossible << ": " << odd.progressText;
        EXPECT_EQ(odd.done, 0.0) << impossible;
    }
    EXPECT_EQ(RankProgressOf(12, LLONG_MIN, career).toGo, 75000 + (1LL << 53));
    EXPECT_EQ(RankProgressOf(12, LLONG_MAX, career).toGo, 0);
    p.Score = "12345";
    // A new player, and a career never fetched: nothing won, said so.
    TCareerView fresh = BuildCareerView(p, std::nullopt, data);
    EXPECT_FALSE(fresh.known);
    EXPECT_EQ(fresh.status, "Karrieren er ikke hentet ennå.");
    // What a later fetch brings that is worth an alert.
    TCareer later = career;
    later.awards[0].level = 3;                    // Expert Air Defense
    later.awards.push_back({"2190703", 1, 0, 0}); // Good Conduct Medal
    EXPECT_EQ(NewAwards(career, later, data),
              (std::vector<std::string>{"Expert Air Defense", "Good Conduct Medal"}));
    EXPECT_TRUE(NewAwards(later, later, data).empty());
    p.Nick = "Ola";
    EXPECT_EQ(AwardsAlert(p, NewAwards(career, later, data)),
              "Ola har vunnet Expert Air Defense, Good Conduct Medal");
    EXPECT_EQ(AwardsAlert(p, {}), "");
    // A promotion is told only when the rank before was known and lower.
    EXPECT_EQ(PromotionAlert(p, "6", data), "Ola er forfremmet til Master Sergeant");
    EXPECT_EQ(PromotionAlert(p, "", data), "");
    EXPECT_EQ(PromotionAlert(p, "7", data), "");
    EXPECT_EQ(PromotionAlert(p, "8", data), "");
}

TEST(CareerView, FetchedTodayGoesByTheLocalDay) {
    setenv("TZ", "Europe/Oslo", 1);
    tzset();
    const std::int64_t noon = 1765623600;               // 13 December 2025, 12:00 in Oslo
    EXPECT_TRUE(FetchedToday(noon - 11 * 3600, noon));  // 01:00 the same day
    EXPECT_FALSE(FetchedToday(noon - 13 * 3600, noon)); // 23:00 the day before
    EXPECT_FALSE(FetchedToday(0, noon));                // never
    EXPECT_FALSE(FetchedToday(noon + 60, noon));        // the clock went back
    unsetenv("TZ");
    tzset();
}
