/*
 * Builds the grid's hover texts: header names, a failed fetch's reason, a player cell's change
 * since the stored figures, play time per day, when an offline player was last seen, and the
 * server map read against the map-pack table. Tr's UTF-8 texts are turned into Latin-1 before they
 * are returned. The history overload of PlayerHint calls the plain one first and adds lines under
 * it, taken from the 30 days RecentHistory reads.
 */
#include "presentation/HoverHints.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/Translate.h"
#include "presentation/DetailsView.h"
#include "presentation/GridCells.h"
#include "presentation/HistoryFigures.h"
#include "presentation/MapPacks.h"
#include "presentation/OnlineSource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tallvik {

namespace {

// "%w.df": d decimals, filled with blanks on the left to at least w characters.
std::string Format(double value, int width, int decimals, const TLocale& locale) {
    // Text already at least width characters long comes back unchanged; only shorter text gets
    // leading blanks.
    std::string text = FormatFixed(value, decimals, locale);
    return text.size() < static_cast<std::size_t>(width)
               ? std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text
               : text;
}

} // namespace

HoverHint FetchErrorHint(const TPlayer& player) {
    if (player.FetchError.empty()) {
        return {};
    }
    // The third field marks the hint as worse, so a fetch error is drawn in the red hint colour.
    return {true, Utf8ToLatin1(player.FetchError), true};
}

HoverHint HeaderHint(int column) {
    // Only columns 3, 5, 6 and 7 have a header hint; every other column, 4 included, gets a hidden
    // hint.
    switch (column) {
    case 3:
        return {true, Utf8ToLatin1(Tr("HoverHints", "Score per hour")), false};
    case 5:
        return {true, Utf8ToLatin1(Tr("HoverHints", "Kills / Deaths / Ratio")), false};
    case 6:
        return {true, Utf8ToLatin1(Tr("HoverHints", "Kills per round")), false};
    case 7:
        return {true, Utf8ToLatin1(Tr("HoverHints", "Deaths per round")), false};
    default:
        return {};
    }
}

std::vector<THistory::Snapshot> RecentHistory(const THistory* history, const std::string& pid,
                                              const std::string& network, std::int64_t now) {
    // With no history, or one that is not available, the hover gets no history lines.
    if (!history || !history->Available()) {
        return {};
    }
    return history->Series(pid, network, DaysBefore(now, 30), true);
}

HoverHint PlayerHint(const TPlayer& player, int column, const TStoredStats& stored,
                     const TLocale& locale, const std::vector<THistory::Snapshot>& recent,
                     std::int64_t now) {
    // The plain hint comes first; when it is hidden, the history lines replace its empty text
    // instead of following a line break.
    HoverHint hint = PlayerHint(player, column, stored, locale);
    std::string lines = HistoryHintLines(recent, column, now, locale);
    // Figures not refreshed in this run but read from the history: said from when they are.
    if (player.FiguresFrom > 0 && column >= 1 && column <= 8) {
        std::string from = Utf8ToLatin1(Fill(Tr("HoverHints", "Fra historikken, %1"),
                                             {LocalTimeText(player.FiguresFrom, locale)}));
        lines = lines.empty() ? from : from + "\n" + lines;
    }
    if (!lines.empty()) {
        hint.text = hint.show ? hint.text + "\n" + lines : lines;
        hint.show = true;
    }
    return hint;
}

std::string FormatPerDay(long long hours, long long days) {
    // Zero or negative days give no text, which also keeps the divisions below from dividing by
    // zero.
    if (days <= 0) {
        return {};
    }
    // The remainder carries down to minutes and then seconds, each truncated: 100 hours over 7
    // days gives h 14, r 2, m 120/7 = 17, s 120%7 = 1, times 60 over 7 = 8, so "14t 17m 8s ".
    long long h = hours / days;
    long long r = hours % days;
    long long m = r * 60 / days;
    long long s = r * 60 % days * 60 / days;
    return Fill(Utf8ToLatin1(Tr("HoverHints", "%1t %2m %3s ")),
                {std::to_string(h), std::to_string(m), std::to_string(s)});
}

HoverHint PlayerHint(const TPlayer& p, int column, const TStoredStats& stored,
                     const TLocale& locale) {
    HoverHint hint;
    // An unknown figure gets the same waiting note whatever the column.
    if (!FigureKnown(p, column)) {
        hint.show = true;
        hint.text =
            Utf8ToLatin1(Tr("HoverHints", "Ikke kjent ennå: kommer med neste oppdatering."));
        return hint;
    }
    if (column >= 3 && column <= 7) {
        // Both arrays are indexed by column - 3: 3 score per hour, 4 accuracy, 5 ratio, 6 kills
        // and 7 deaths per round.
        const std::string* figures[] = {&p.ScorePerHour, &p.Accuracy, &p.Ratio, &p.KillsPerRound,
                                        &p.DeathsPerRound};
        const std::string* before[] = {&stored.SPM, &stored.Accuracy, &stored.Ratio,
                                       &stored.KillsPerRound, &stored.DeathsPerRound};
        double current = FloatOfText(*figures[column - 3], locale);
        double then = StoredFloatOfText(*before[column - 3], locale);
        // A change needs an earlier figure: nothing stored is no change from zero.
        if (current == then || Trim(*before[column - 3]).empty()) {
            return hint;
        }
        double difference = current - then;
        // Ratio shows three decimals, the others two; a score per hour going from 48.50 to 50.00
        // becomes "1,50" and then "+1,50", not worse.
        const int width[] = {2, 2, 4, 4, 4};
        const int decimals[] = {2, 2, 3, 2, 2};
        std::string text = Format(difference, width[column - 3], decimals[column - 3], locale);
        if (column == 4) {
            text += "%";
        }
        // Formatting already puts "-" on a negative change, so only a rise gets a "+" here.
        if (column == 7) {
            // More deaths per round is worse.
            hint.worse = difference > 0;
            text = (difference > 0 ? "+" : "") + text;
        } else {
            // For every column but 7, a falling figure is the worse one.
            hint.worse = difference < 0;
            text = (difference < 0 ? "" : "+") + text;
        }
        hint.show = true;
        hint.text = text;
        return hint;
    }
    if (column == 8) {
        // Both dates are needed: without the last battle the count would run from 1899.
        if (p.TimePlayed.empty() || p.Joined <= 0 || !p.HasLastBattle()) {
            return hint;
        }
        // The dates' difference is made positive and truncated to whole days, so their order does
        // not matter.
        long long days = static_cast<long long>(std::fabs(p.LastBattle - p.Joined));
        std::vector<std::string_view> fields = SplitFields(p.TimePlayed, ':');
        // Hours are the first of at least three colon-separated fields plus one; with fewer fields
        // they are 1.
        long long hours = (fields.size() >= 3 ? IntOfText(fields[0]) : 0) + 1;
        if (days <= 0) {
            return hint;
        }
        hint.show = true;
        hint.text = Fill(Utf8ToLatin1(Tr("HoverHints", "Siden: %1\nSpilletid pr. dag: %2")),
                         {LocalDateTimeText(p.Joined, locale), FormatPerDay(hours, days)});
        return hint;
    }
    // Column 9 shows the last battle only for a player with no online status, when that battle is
    // known.
    if (column == 9 && p.OnlineStatus.empty() && p.HasLastBattle()) {
        hint.show = true;
        hint.text = Fill(Utf8ToLatin1(Tr("DetailsView", "Sist online: %1")),
                         {LocalDateTimeText(p.LastBattle, locale)});
    }
    return hint;
}

ServerMap ReadServerMap(const std::string& serverMap, const std::vector<std::string>& mapPacks) {
    // Blanks are trimmed and turned into "_", so "Strike at Karkand" becomes "Strike_at_Karkand".
    ServerMap map{std::string(Trim(serverMap)), 0, false};
    for (char& c : map.name) {
        if (c == ' ') {
            c = '_';
        }
    }
    map.pack = ResolveMapPack(map.name, mapPacks);
    // A match needs a table line that starts with the name followed by "="; the comparison is
    // case-sensitive.
    map.matched = std::any_of(mapPacks.begin(), mapPacks.end(), [&](const std::string& line) {
        return line.rfind(map.name + "=", 0) == 0;
    });
    return map;
}

std::string ServerMapName(const std::string& serverMap, const std::vector<std::string>& mapPacks) {
    return ReadServerMap(serverMap, mapPacks).name;
}

std::string ServerMapLabel(const TPlayer& p) {
    // Map and game mode are upper-cased byte by byte as Latin-1, so "karkand" in mode "conquest"
    // reads "KARKAND (CONQUEST)" above the online status.
    std::string upper = p.ServerMap;
    for (char& c : upper) {
        c = UpperLatin1(c);
    }
    if (!p.GameMode.empty()) {
        std::string mode = p.GameMode;
        for (char& c : mode) {
            c = UpperLatin1(c);
        }
        upper += " (" + mode + ")";
    }
    std::string label = upper + "\n" + p.OnlineStatus;
    if (std::string round = RoundText(p); !round.empty()) {
        label += "\n" + round; // what the live server list adds
    }
    return label;
}

} // namespace tallvik
