#pragma once

// Sessions and the week as the windows and the command line show them: the tables' columns and
// cells, their order, and the text, CSV and JSON of the command line. Without Qt.

#include "presentation/HistoryFigures.h"
#include "presentation/PlaySessions.h"
#include "presentation/PlayerReport.h"

#include <optional>
#include <string>
#include <vector>

namespace tallvik {

class THistory;
class TdmPlayerData;

// A player's sessions from a time on, read from the history (presence, snapshots, the career
// as last fetched), newest first. `openSeen`: where the player is in a spell now.
std::vector<TPlaySession> SessionsOf(const THistory& history, const std::string& pid,
                                     const std::string& network, std::int64_t since,
                                     std::optional<std::int64_t> openSeen = std::nullopt);

// The sessions table: its headers and a session's cells (UTF-8; names from the reference
// tables where `data` is given).
std::vector<std::string> SessionHeaders();
std::vector<std::string> SessionCells(const TPlaySession& session, const TLocale& locale,
                                      const TdmPlayerData* data);

// The sessions' chart: score per minute (left axis) and K/D (right axis, dashed) at each
// session's start, oldest first; sessions without figures are left out.
THistoryChart SessionChart(const std::vector<TPlaySession>& sessions, int maxTicks);

// A followed player asked for the week's table.
struct TWeekPlayer {
    std::string pid, network;
    std::string nick; // UTF-8
    std::optional<std::int64_t> openSeen;
};
// The week's rows from `from` to now, in the order the players came, the leader marked.
std::vector<TWeekRow> WeekTable(const THistory& history, const std::vector<TWeekPlayer>& players,
                                std::int64_t from);
// Where the week begins: the seven days up to now.
inline std::int64_t WeekStart(std::int64_t now) {
    return now - kWeekSeconds;
}
// "Siste sju døgn: fra fre. 4.12.2026 18:44" (UTF-8): what the week is, in the window.
std::string WeekSpanText(std::int64_t from, const TLocale& locale);

enum class TWeekColumn { Player, Score, Played, Ratio, Sessions, Best };
std::vector<std::string> WeekHeaders();
std::vector<std::string> WeekCells(const TWeekRow& row, const TLocale& locale);
// The rows by a column, highest first (names A to Z) unless `ascending` turns it round;
// unknown figures last either way.
void SortWeek(std::vector<TWeekRow>& rows, TWeekColumn column, bool ascending);

// The command line's forms. Control characters of names become '?' in text and CSV.
std::string SessionsExport(const std::vector<TPlaySession>& sessions, TReportFormat format,
                           const TLocale& locale, const TdmPlayerData* data);
std::string WeekExport(const std::vector<TWeekRow>& rows, TReportFormat format, std::int64_t from,
                       std::int64_t now, const TLocale& locale);

} // namespace tallvik
