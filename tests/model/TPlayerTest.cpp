/*
 * Tests TPlayer::ComputeDerivedStats under both locales: score per hour and kill/death ratio from
 * the text fields and seconds played, and how the per-round figures and accuracy are rewritten.
 * The expected texts are written with "," and WithPoint turns them into the point-locale
 * expectations.
 */
#include "model/TPlayer.h"

#include <gtest/gtest.h>

using namespace tallvik;

namespace {

struct DerivedCase {
    int seconds;
    const char *score, *kills, *deaths;
    const char *sph, *ratio; // with "," as the decimal separator
};

// Every comma is swapped for a point. This is enough here because the expected texts have no
// thousands separators.
std::string WithPoint(std::string text) {
    for (auto& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    return text;
}

} // namespace

// Score per hour is score*60/(whole minutes+1). For example, 7200 s is 120 minutes, so the divisor
// is 121 and 120*60/121 gives 59,5041. At -60 s the divisor is 0 and the result is 0. When deaths
// are 0 or negative, the ratio is the kill count itself, so 12 and 0 give 12,00. Texts that are
// not numbers give zeros.
TEST(TPlayer, DerivedStatisticsInBothLocales) {
    const DerivedCase cases[] = {
        {0, "100", "12", "0", "6000,0000", "12,00"},
        {0, "0", "0", "0", "0,0000", "0,00"},
        {3599, "600", "250", "100", "600,0000", "2,50"},
        {7200, "120", "1", "3", "59,5041", "0,33"},
        {3605, "61", "5", "-2", "60,0000", "5,00"}, // 1 h 0 min 5 s: divisor 61
        {100, "abc", "x", "y", "0,0000", "0,00"},
        {-60, "100", "", "", "0,0000", "0,00"}, // divisor 0
    };
    for (const auto& c : cases) {
        for (const TLocale& locale : {TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()}) {
            TPlayer p;
            p.Score = c.score;
            p.Kills = c.kills;
            p.Deaths = c.deaths;
            p.ComputeDerivedStats(c.seconds, locale);
            bool comma = locale.decimalSeparator == ',';
            EXPECT_EQ(p.ScorePerHour, comma ? c.sph : WithPoint(c.sph)) << c.seconds;
            EXPECT_EQ(p.Ratio, comma ? c.ratio : WithPoint(c.ratio)) << c.kills;
            EXPECT_EQ(p.Score, c.score); // the text itself is kept
        }
    }
}

// Only the first point of the per-round texts becomes the locale's separator, and Accuracy stays
// as stored.
TEST(TPlayer, PerRoundFiguresAreLocalisedButAccuracyIsNot) {
    for (const TLocale& locale : {TLocale::WithDecimalComma(), TLocale::WithDecimalPoint()}) {
        TPlayer p;
        p.KillsPerRound = "1.25";
        p.DeathsPerRound = "0.5.1";
        p.Accuracy = "19.85";
        p.ComputeDerivedStats(0, locale);
        std::string sep(1, locale.decimalSeparator);
        EXPECT_EQ(p.KillsPerRound, "1" + sep + "25");
        EXPECT_EQ(p.DeathsPerRound, "0" + sep + "5.1"); // only the first point
        EXPECT_EQ(p.Accuracy, "19.85");
    }
}

TEST(TPlayer, DerivedFiguresReadTheLocaleSeparatorToo) {
    // Kills and deaths are whole numbers, but a stored "12,5" must not read as 12.
    EXPECT_EQ(TPlayer::RatioText("12,5", "2", TLocale::WithDecimalComma()), "6,25");
    // Either separator is read, so 12.5/2 gives 6,25 in both calls.
    EXPECT_EQ(TPlayer::RatioText("12.5", "2", TLocale::WithDecimalComma()), "6,25");
}
