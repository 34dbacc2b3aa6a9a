/*
 * Builds play sessions and seven-day rows from the stored history and renders them as grid cells,
 * a chart and command-line exports. SessionsOf and WeekTable read presence and snapshot series
 * from THistory and hand them, with the career's awards, to BuildSessions. The cell and header
 * functions give the translated texts that the text exports align. The CSV and JSON exports use
 * fixed English field names and UTC times instead. Unknown figures are NaN: Known tests for that,
 * Figure writes JSON null for them and Plain writes an empty cell.
 */
#include "presentation/SessionReport.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/TdmPlayerData.h"
#include "model/Translate.h"
#include "presentation/CareerView.h"
#include "presentation/TimeTexts.h"
#include "storage/THistory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tallvik {

namespace {

// A figure counts as known unless it is NaN. Infinities still count as known, so the writers below
// also test isfinite.
bool Known(double value) {
    return !std::isnan(value);
}

// Converts each Latin-1 item to UTF-8 and puts the separator only between items. An empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : separator) + Latin1ToUtf8(item);
    }
    return text;
}

// Empty when either rank is unknown or the rank did not change. Otherwise each side is the rank
// name from data, or the plain number where there is no data or no name: 3.0 to 4.0 without data
// gives "3 → 4".
std::string RankChange(const TPlaySession& s, const TdmPlayerData* data) {
    if (!Known(s.rankBefore) || !Known(s.rankAfter) || s.rankAfter == s.rankBefore) {
        return {};
    }
    auto name = [data](double rank) {
        std::string text = data != nullptr ? RankName(*data, static_cast<int>(rank)) : "";
        return text.empty() ? std::to_string(static_cast<int>(rank)) : Latin1ToUtf8(text);
    };
    return name(s.rankBefore) + " → " + name(s.rankAfter);
}

// Falls back to the award id itself where there is no data or the name is empty. With a null data
// every entry is the id.
std::vector<std::string> AwardNames(const TPlaySession& s, const TdmPlayerData* data) {
    std::vector<std::string> names;
    for (const std::string& id : s.awards) {
        std::string name = data != nullptr ? AwardName(*data, id) : "";
        names.push_back(name.empty() ? id : name);
    }
    return names;
}

// JSON has no NaN or infinity, so those become null instead.
nlohmann::json Figure(double value) {
    return Known(value) && std::isfinite(value) ? nlohmann::json(value) : nlohmann::json();
}

// Writes up to ten significant digits with trailing zeros dropped: 1.5 gives "1.5" and 1234567
// gives "1234567". Unknown or infinite values give an empty cell.
std::string Plain(double value) {
    if (!Known(value) || !std::isfinite(value)) {
        return {};
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The same dump settings as the server report: two-space indent, UTF-8 kept, and bad bytes
// replaced instead of thrown.
std::string Dump(const nlohmann::json& json) {
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Each cell is made printable, then quoted by CsvField and joined by commas. Every line, the
// header included, ends in CRLF.
std::string Csv(const std::vector<std::vector<std::string>>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            out += (c == 0 ? "" : ",") + CsvField(PrintableUtf8Field(line[c]));
        }
        out += "\r\n";
    }
    return out;
}

} // namespace

// A missing career gives no awards to match against. openSeen is passed straight to BuildSessions.
std::vector<TPlaySession> SessionsOf(const THistory& history, const std::string& pid,
                                     const std::string& network, std::int64_t since,
                                     std::optional<std::int64_t> openSeen) {
    std::optional<TCareer> career = history.CareerOf(pid, network);
    std::vector<TPlaySession> sessions = BuildSessions(
        history.PresenceOf(pid, network, since), history.Series(pid, network, since, true),
        career ? career->awards : std::vector<TAward>{}, openSeen);
    // The snapshot before `since` is read for the figures then; play before it is not asked for.
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(),
                                  [since](const TPlaySession& s) { return s.end < since; }),
                   sessions.end());
    return sessions;
}

// Translated headers in the same order as the cells SessionCells returns.
std::vector<std::string> SessionHeaders() {
    return {Tr("SessionReport", "Når"),
            Tr("SessionReport", "Online"),
            Tr("SessionReport", "Spilt"),
            Tr("SessionReport", "Poeng"),
            Tr("SessionReport", "Drap"),
            Tr("SessionReport", "Dødsfall"),
            Tr("SessionReport", "K/D"),
            Tr("SessionReport", "Poeng/min"),
            Tr("SessionReport", "Grad"),
            Tr("SessionReport", "Utmerkelser"),
            Tr("SessionReport", "Servere og kart")};
}

// The place cell is the servers joined by ", ", then ": " and the maps. Servers {"A"} with maps
// {"X", "Y"} give "A: X, Y". Maps without servers give "X, Y". Time played below zero counts as
// zero, and an unknown time shows "-".
std::vector<std::string> SessionCells(const TPlaySession& s, const TLocale& locale,
                                      const TdmPlayerData* data) {
    std::string where = Joined(s.servers, ", ");
    if (!s.maps.empty()) {
        where += (where.empty() ? "" : ": ") + Joined(s.maps, ", ");
    }
    return {SessionWhenText(s, locale),
            SessionOnlineText(s),
            Known(s.secondsPlayed)
                ? SpellDurationText(static_cast<std::int64_t>(std::max(0.0, s.secondsPlayed)))
                : "-",
            GainText(s.score, locale),
            GainText(s.kills, locale),
            GainText(s.deaths, locale),
            RatioText(s.Ratio(), locale),
            RatioText(s.ScorePerMinute(), locale),
            RankChange(s, data),
            [&] {
                // AwardNames gives Latin-1 names or ids, so each is converted here while joining.
                std::string list;
                for (const std::string& name : AwardNames(s, data)) {
                    list += (list.empty() ? "" : ", ") + Latin1ToUtf8(name);
                }
                return list;
            }(),
            where};
}

// Walks the sessions from the back of the list. A score-per-minute point is taken for every finite
// figure. A K/D point is taken only where the session has figures and positive time played.
THistoryChart SessionChart(const std::vector<TPlaySession>& sessions, int maxTicks) {
    THistoryChart chart;
    THistorySeries spm{
        Tr("SessionReport", "Poeng/min"), THistoryFigure::ScorePerHour, true, false, {}, 0};
    THistorySeries ratio{Tr("SessionReport", "K/D"), THistoryFigure::KillDeath, true, true, {}, 1};
    double spmHigh = 0, ratioHigh = 0;
    for (auto s = sessions.rbegin(); s != sessions.rend(); ++s) {
        double perMinute = s->ScorePerMinute(), kd = s->Ratio();
        if (Known(perMinute) && std::isfinite(perMinute)) {
            spm.points.push_back({s->start, perMinute});
            spmHigh = std::max(spmHigh, perMinute);
        }
        if (Known(kd) && std::isfinite(kd) && s->HasFigures() && s->secondsPlayed > 0) {
            ratio.points.push_back({s->start, kd});
            ratioHigh = std::max(ratioHigh, kd);
        }
    }
    // With no point in either series, the chart is returned marked empty, with no span or axes
    // set.
    chart.empty = spm.points.empty() && ratio.points.empty();
    if (chart.empty) {
        return chart;
    }
    // first starts at the largest value and last at zero. Because at least one point exists here,
    // both are always replaced by real times.
    std::int64_t first = std::numeric_limits<std::int64_t>::max(), last = 0;
    for (const THistorySeries* series : {&spm, &ratio}) {
        for (const THistoryPoint& point : series->points) {
            first = std::min(first, point.time);
            last = std::max(last, point.time);
        }
    }
    // A day either side, so the first and the last session do not sit on the frame.
    chart.first = first - 86400;
    chart.last = last + 86400;
    // Each axis starts at zero and reaches at least one, so a series of zeros still gets a span: a
    // highest score per minute of 0.4 gives an axis from 0 to 1.
    chart.left = NiceAxis(0, std::max(1.0, spmHigh), maxTicks);
    chart.right = NiceAxis(0, std::max(1.0, ratioHigh), maxTicks);
    chart.series = {std::move(spm), std::move(ratio)};
    return chart;
}

// For each player in the given order, the snapshots and presence since from and the career's
// awards build the sessions, and WeekOf sums them into a row. MarkLeader runs only after every row
// exists, since the leader is chosen among all of them.
std::vector<TWeekRow> WeekTable(const THistory& history, const std::vector<TWeekPlayer>& players,
                                std::int64_t from) {
    std::vector<TWeekRow> rows;
    for (const TWeekPlayer& player : players) {
        std::optional<TCareer> career = history.CareerOf(player.pid, player.network);
        std::vector<THistory::Snapshot> snapshots =
            history.Series(player.pid, player.network, from, true);
        std::vector<TPlaySession> sessions =
            BuildSessions(history.PresenceOf(player.pid, player.network, from), snapshots,
                          career ? career->awards : std::vector<TAward>{}, player.openSeen);
        TWeekRow row = WeekOf(snapshots, sessions, from);
        row.pid = player.pid;
        row.network = player.network;
        row.nick = player.nick;
        rows.push_back(std::move(row));
    }
    MarkLeader(rows);
    return rows;
}

// Fills the translated sentence with the weekday and the local time of from.
std::string WeekSpanText(std::int64_t from, const TLocale& locale) {
    return Fill(Tr("SessionReport", "Siste sju døgn: fra %1 %2"),
                {LocalWeekdayText(from), LocalTimeText(from, locale)});
}

std::vector<std::string> WeekHeaders() {
    return {Tr("SessionReport", "Spiller"), Tr("SessionReport", "Poeng"),
            Tr("SessionReport", "Spilt"),   Tr("SessionReport", "K/D"),
            Tr("SessionReport", "Økter"),   Tr("SessionReport", "Beste økt")};
}

// The best-session cell is its score, then its weekday and clock in brackets, or "-" without one.
// The leader's nick gets a star in front.
std::vector<std::string> WeekCells(const TWeekRow& row, const TLocale& locale) {
    std::string best = "-";
    if (row.best) {
        best = GainText(row.best->score, locale) + " (" + LocalWeekdayText(row.best->start) + " " +
               LocalClockText(row.best->start, locale) + ")";
    }
    return {(row.leader ? "★ " : "") + row.nick,
            GainText(row.score, locale),
            Known(row.secondsPlayed)
                ? SpellDurationText(static_cast<std::int64_t>(std::max(0.0, row.secondsPlayed)))
                : "-",
            RatioText(row.Ratio(), locale),
            std::to_string(row.sessions),
            best};
}

// stable_sort keeps the incoming order among rows that compare equal. value returns 0 for Player,
// but that column never reaches it.
void SortWeek(std::vector<TWeekRow>& rows, TWeekColumn column, bool ascending) {
    auto value = [column](const TWeekRow& row) -> double {
        switch (column) {
        case TWeekColumn::Score:
            return row.score;
        case TWeekColumn::Played:
            return row.secondsPlayed;
        case TWeekColumn::Ratio:
            return row.Ratio();
        case TWeekColumn::Sessions:
            return row.sessions;
        case TWeekColumn::Best:
            return row.best ? row.best->score : THistory::kUnknown;
        case TWeekColumn::Player:
            break;
        }
        return 0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const TWeekRow& a, const TWeekRow& b) {
        if (column == TWeekColumn::Player) {
            return ascending ? a.nick > b.nick : a.nick < b.nick;
        }
        double x = value(a), y = value(b);
        // Unknown figures sort last in either direction. Two unknowns compare as equal, so they
        // keep their order.
        if (!Known(x) || !Known(y)) {
            return Known(x) && !Known(y); // the unknown last
        }
        return ascending ? x < y : x > y;
    });
}

// JSON writes times as UTC text, secondsOnline as null for sessions between refreshes, unknown
// figures as null and awards as raw ids. CSV writes the same fields with 1 or 0 for flags and
// empty cells for unknowns. Text writes the translated, localized cells aligned.
std::string SessionsExport(const std::vector<TPlaySession>& sessions, TReportFormat format,
                           const TLocale& locale, const TdmPlayerData* data) {
    if (format == TReportFormat::Json) {
        nlohmann::json list = nlohmann::json::array();
        for (const TPlaySession& s : sessions) {
            list.push_back({{"start", UtcText(s.start)},
                            {"startKnown", s.startKnown},
                            {"end", UtcText(s.end)},
                            {"endKnown", s.endKnown},
                            {"ongoing", s.ongoing},
                            {"betweenRefreshes", s.between},
                            {"secondsOnline",
                             s.between ? nlohmann::json() : nlohmann::json(s.OnlineSeconds())},
                            {"secondsPlayed", Figure(s.secondsPlayed)},
                            {"score", Figure(s.score)},
                            {"kills", Figure(s.kills)},
                            {"deaths", Figure(s.deaths)},
                            {"ratio", Figure(s.Ratio())},
                            {"scorePerMinute", Figure(s.ScorePerMinute())},
                            {"rankBefore", Figure(s.rankBefore)},
                            {"rankAfter", Figure(s.rankAfter)},
                            {"awards", s.awards},
                            {"servers",
                             [&] {
                                 nlohmann::json names = nlohmann::json::array();
                                 for (const std::string& name : s.servers) {
                                     names.push_back(Latin1ToUtf8(name));
                                 }
                                 return names;
                             }()},
                            {"maps", [&] {
                                 nlohmann::json names = nlohmann::json::array();
                                 for (const std::string& name : s.maps) {
                                     names.push_back(Latin1ToUtf8(name));
                                 }
                                 return names;
                             }()}});
        }
        return Dump(list);
    }
    if (format == TReportFormat::Csv) {
        std::vector<std::vector<std::string>> lines = {
            {"start", "startKnown", "end", "endKnown", "ongoing", "betweenRefreshes",
             "secondsOnline", "secondsPlayed", "score", "kills", "deaths", "ratio",
             "scorePerMinute", "rankBefore", "rankAfter", "awards", "servers", "maps"}};
        for (const TPlaySession& s : sessions) {
            // AwardNames with a null data yields the ids, so the CSV lists award ids joined by
            // ";", as the JSON does.
            lines.push_back(
                {UtcText(s.start), s.startKnown ? "1" : "0", UtcText(s.end), s.endKnown ? "1" : "0",
                 s.ongoing ? "1" : "0", s.between ? "1" : "0",
                 s.between ? "" : std::to_string(s.OnlineSeconds()), Plain(s.secondsPlayed),
                 Plain(s.score), Plain(s.kills), Plain(s.deaths), Plain(s.Ratio()),
                 Plain(s.ScorePerMinute()), Plain(s.rankBefore), Plain(s.rankAfter),
                 Joined(AwardNames(s, nullptr), ";"), Joined(s.servers, ";"), Joined(s.maps, ";")});
        }
        return Csv(lines);
    }
    std::vector<std::vector<std::string>> lines = {SessionHeaders()};
    for (const TPlaySession& s : sessions) {
        std::vector<std::string> cells = SessionCells(s, locale, data);
        for (std::string& cell : cells) {
            cell = PrintableUtf8Field(cell);
        }
        lines.push_back(std::move(cells));
    }
    return AlignedText(lines);
}

// JSON wraps the rows in an object with the span's from and to as UTC text. CSV writes one line
// per row. Text puts the translated span line above the aligned table.
std::string WeekExport(const std::vector<TWeekRow>& rows, TReportFormat format, std::int64_t from,
                       std::int64_t now, const TLocale& locale) {
    if (format == TReportFormat::Json) {
        nlohmann::json list = nlohmann::json::array();
        for (const TWeekRow& row : rows) {
            list.push_back(
                {{"pid", row.pid},
                 {"network", row.network},
                 {"nick", row.nick},
                 {"score", Figure(row.score)},
                 {"secondsPlayed", Figure(row.secondsPlayed)},
                 {"kills", Figure(row.kills)},
                 {"deaths", Figure(row.deaths)},
                 {"ratio", Figure(row.Ratio())},
                 {"sessions", row.sessions},
                 {"bestSessionScore", row.best ? Figure(row.best->score) : nlohmann::json()},
                 {"bestSessionStart",
                  row.best ? nlohmann::json(UtcText(row.best->start)) : nlohmann::json()},
                 {"leader", row.leader}});
        }
        return Dump({{"from", UtcText(from)}, {"to", UtcText(now)}, {"players", list}});
    }
    if (format == TReportFormat::Csv) {
        std::vector<std::vector<std::string>> lines = {
            {"pid", "network", "nick", "score", "secondsPlayed", "kills", "deaths", "ratio",
             "sessions", "bestSessionScore", "bestSessionStart", "leader"}};
        for (const TWeekRow& row : rows) {
            lines.push_back({row.pid, row.network, row.nick, Plain(row.score),
                             Plain(row.secondsPlayed), Plain(row.kills), Plain(row.deaths),
                             Plain(row.Ratio()), std::to_string(row.sessions),
                             row.best ? Plain(row.best->score) : "",
                             row.best ? UtcText(row.best->start) : "", row.leader ? "1" : "0"});
        }
        return Csv(lines);
    }
    std::vector<std::vector<std::string>> lines = {WeekHeaders()};
    for (const TWeekRow& row : rows) {
        std::vector<std::string> cells = WeekCells(row, locale);
        for (std::string& cell : cells) {
            cell = PrintableUtf8Field(cell);
        }
        lines.push_back(std::move(cells));
    }
    return WeekSpanText(from, locale) + "\n" + AlignedText(lines);
}

} // namespace tallvik
