// A player's figures, or the figures Players.ini kept, as a snapshot of the history.
#include "storage/THistory.h"

#include "model/Numbers.h"
#include "model/TPlayer.h"
#include "storage/TSettingsFile.h"

#include <cmath>

namespace tallvik {

namespace {

// The text is read with the run's locale; a text ParseFloat cannot read, such as an empty one,
// becomes THistory::kUnknown rather than zero.
double FigureOfText(const std::string& text, const TLocale& locale) {
    return ParseFloat(text, locale).value_or(THistory::kUnknown);
}

// A figure Players.ini kept, with whichever separator the run that saved it had.
double StoredFigureOfText(const std::string& text, const TLocale& locale) {
    // Only the decimal separator of the copy changes: any ',' in the text makes it the separator,
    // otherwise '.' is used, so "1,30" and "1.30" both read as 1.3 whatever this run's separator
    // is.
    TLocale either = locale;
    either.decimalSeparator = text.find(',') != std::string::npos ? ',' : '.';
    return FigureOfText(text, either);
}

} // namespace

// Live figures are read with this run's locale, since they come from the service as shown in this
// run.
THistory::Snapshot SnapshotOf(const TPlayer& player, const std::string& network, std::int64_t time,
                              const TLocale& locale) {
    THistory::Snapshot s;
    s.pid = player.Pid;
    s.network = network;
    s.time = time;
    s.score = FigureOfText(player.Score, locale);
    s.kills = FigureOfText(player.Kills, locale);
    s.deaths = FigureOfText(player.Deaths, locale);
    // A negative SecondsPlayed leaves secondsPlayed at the Snapshot's default.
    if (player.SecondsPlayed >= 0) {
        s.secondsPlayed = static_cast<double>(player.SecondsPlayed);
    }
    s.accuracy = FigureOfText(player.Accuracy, locale);
    s.rank = FigureOfText(player.Rank, locale);
    s.scorePerHour = FigureOfText(player.ScorePerHour, locale);
    s.killsPerRound = FigureOfText(player.KillsPerRound, locale);
    s.deathsPerRound = FigureOfText(player.DeathsPerRound, locale);
    s.ratio = FigureOfText(player.Ratio, locale);
    // Vehicle rows come first, then favourite rows, each followed by "\n"; a player with neither
    // gets empty details.
    for (const auto* rows : {&player.Vehicles, &player.Favourites}) {
        for (const std::string& row : *rows) {
            s.details += row + "\n";
        }
    }
    return s;
}

// Only the five figures the file keeps are filled; score, kills, deaths, rank, seconds played and
// details keep the Snapshot's defaults.
THistory::Snapshot SnapshotOf(const TStoredStats& stored, const std::string& pid,
                              const std::string& network, std::int64_t time,
                              const TLocale& locale) {
    THistory::Snapshot s;
    s.pid = pid;
    s.network = network;
    s.time = time;
    s.accuracy = StoredFigureOfText(stored.Accuracy, locale);
    s.scorePerHour = StoredFigureOfText(stored.SPM, locale);
    s.killsPerRound = StoredFigureOfText(stored.KillsPerRound, locale);
    s.deathsPerRound = StoredFigureOfText(stored.DeathsPerRound, locale);
    s.ratio = StoredFigureOfText(stored.Ratio, locale);
    return s;
}

} // namespace tallvik
