#include "model/Translate.h"
#include "presentation/Language.h"
#include "presentation/MapPacks.h"
#include "presentation/PlayerReport.h"
#include "presentation/StartArguments.h"
#include "presentation/TCaptionAnimator.h"
#include "presentation/TErrorReport.h"
#include "presentation/TNoticeBoard.h"
#include "presentation/VersionCaptions.h"

#include <gtest/gtest.h>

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
