/*
 * Derives the shown rates from a player's fetched figures and formats them with the locale's
 * decimal separator. ComputeDerivedStats reads Score, Kills and Deaths, so these must be stored
 * before it is called.
 */
#include "model/TPlayer.h"

#include "model/Numbers.h"

namespace tallvik {

std::string TPlayer::ScorePerHourText(std::int32_t seconds, std::string_view score,
                                      const TLocale& locale) {
    std::int64_t s = seconds;
    std::int64_t hours = s / 3600;
    std::int64_t minutes = (s % 3600) / 60;
    // One minute more keeps the divisor above zero for a player with no time.
    std::int64_t divisor = hours * 60 + minutes + 1;
    double rate = 0;
    // Negative seconds can still make the divisor 0. For -60, hours is 0 and minutes is -1, and
    // the rate then stays 0.
    if (divisor != 0) {
        // Example: score 1000 over 5400 s gives a divisor of 1*60+30+1 = 91, and 1000/91*60
        // formats as 659.3407.
        rate = static_cast<double>(IntOfText(score)) / static_cast<double>(divisor) * 60.0;
    }
    return FormatFixed(rate, 4, locale);
}

std::string TPlayer::RatioText(std::string_view kills, std::string_view deaths,
                               const TLocale& locale) {
    double k = FloatOfText(kills, locale);
    double d = FloatOfText(deaths, locale);
    // With no deaths the ratio is the kill count itself; 7 kills and 0 deaths give 7.00.
    return FormatFixed(d <= 0 ? k : k / d, 2, locale);
}

void TPlayer::ComputeDerivedStats(std::int32_t seconds, const TLocale& locale) {
    SecondsPlayed = seconds;
    ScorePerHour = ScorePerHourText(seconds, Score, locale);
    Ratio = RatioText(Kills, Deaths, locale);
    KillsPerRound = LocaliseDecimal(KillsPerRound, locale);
    DeathsPerRound = LocaliseDecimal(DeathsPerRound, locale);
}

} // namespace tallvik
