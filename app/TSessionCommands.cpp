/*
 * Prints one player's play sessions, or the followed players' last seven days, from the history
 * beside a Players.ini. Both commands run in the same order: check the format (2), resolve the
 * settings path (2), load the file (1 when it throws), open the history through HistoryOrSay (1),
 * compute, and then check again that the history is still whole before printing. Sessions reads
 * from the --since time onward, and Week counts from WeekStart of the current time, ranked by
 * score.
 */
#include "app/TSessionCommands.h"

#include "app/CommandLineSupport.h"
#include "model/Latin1.h"
#include "model/TdmPlayerData.h"
#include "model/Translate.h"
#include "platform/SystemLocale.h"
#include "presentation/GridCells.h"
#include "presentation/HistoryFigures.h"
#include "presentation/Language.h"
#include "presentation/PlayerActions.h"
#include "presentation/SessionReport.h"
#include "storage/THistory.h"
#include "storage/TSettingsFile.h"
#include "ui/TLanguage.h"

#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>

namespace tallvik {

namespace {

std::optional<TReportFormat> FormatOrSay(const std::string& name) {
    std::optional<TReportFormat> format = ReportFormatOf(name);
    if (!format) {
        // The same message as the other commands give, so every command words a bad format alike.
        Error(Fill(Tr("TCommandLine", "ukjent format «%1»; text, csv eller json"), {name}));
    }
    return format;
}

// The history beside that Players.ini, open and whole; null (said) when there is none or it
// cannot be read.
std::unique_ptr<THistory> HistoryOrSay(const std::string& path) {
    std::string historyPath = HistoryPathFor(path);
    std::error_code missing;
    // A history that is missing gives status 1: the arguments were fine, but there is nothing to
    // read.
    if (!std::filesystem::exists(historyPath, missing)) {
        Error(Fill(Tr("TCommandLine", "ingen historikk ved siden av %1"), {path}));
        return nullptr;
    }
    std::unique_ptr<THistory> history = THistory::Open(historyPath);
    // A history that exists but cannot be opened whole is said here, and the caller stops with 1.
    if (!history->Available()) {
        Error(history->Problem());
        return nullptr;
    }
    return history;
}

TLocale UserLocale() {
    return LocaleForLanguage(CurrentLanguage(), platform::ReadSystemLocale());
}

} // namespace

int TSessionCommands::Sessions(const std::string& pid, const std::string& since,
                               const std::string& formatName, std::string path) {
    std::optional<TReportFormat> format = FormatOrSay(formatName);
    if (!format) {
        return 2;
    }
    std::optional<std::int64_t> from = SinceOrSay(since);
    if (!from) {
        return 2;
    }
    if (!SettingsPathOf(path)) {
        return 2;
    }
    TdmPlayerData data(UserLocale());
    std::string network;
    try {
        TSettingsFile file(path);
        file.LoadPlayers(data);
        network = file.NetworkOf(pid);
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    std::unique_ptr<THistory> history = HistoryOrSay(path);
    if (!history) {
        return 1;
    }
    // A player counts as recorded when it has either snapshots or presence entries; only when it
    // has neither is it refused.
    if (history->SpanOf(pid, network).count == 0 && history->PresenceOf(pid, network).empty()) {
        Error(Fill(Tr("TCommandLine", "spiller %1 er ikke i historikken ved siden av %2"),
                   {pid, path}));
        return 1;
    }
    std::vector<TPlaySession> sessions = SessionsOf(*history, pid, network, *from);
    // A history that could not be read whole says so, rather than list part of it.
    if (!history->Available()) {
        Error(history->Problem());
        return 1;
    }
    std::fputs(SessionsExport(sessions, *format, data.Locale(), &data).c_str(), stdout);
    return 0;
}

int TSessionCommands::Week(const std::string& formatName, std::string path) {
    std::optional<TReportFormat> format = FormatOrSay(formatName);
    if (!format) {
        return 2;
    }
    if (!SettingsPathOf(path)) {
        return 2;
    }
    TdmPlayerData data(UserLocale());
    std::vector<TWeekPlayer> players;
    try {
        TSettingsFile file(path);
        file.LoadPlayers(data);
        // The same nick on two networks told apart as in the window.
        bool several = SeveralNetworks(data);
        for (const std::string& pid : PlayerSections(file.Document(), data.Locale())) {
            // The name is read raw from the file as Latin-1 and converted to UTF-8. A player with
            // no Name, such as pid "12345", is listed as "12345".
            std::string nick = file.Document().ReadString(pid, "Name");
            nick = nick.empty() ? pid : Latin1ToUtf8(nick);
            if (const TPlayer* player = data.FindPlayer(pid)) {
                // A non-empty badge is appended, giving "nick (badge)".
                if (std::string badge = NetworkBadge(*player, several); !badge.empty()) {
                    nick += " (" + badge + ")";
                }
            }
            players.push_back({pid, file.NetworkOf(pid), nick, {}});
        }
    } catch (const std::exception& e) {
        Error(e.what());
        return 1;
    }
    std::unique_ptr<THistory> history = HistoryOrSay(path);
    if (!history) {
        return 1;
    }
    // The time is read once, so that the start of the week and the printed span agree.
    std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::vector<TWeekRow> rows = WeekTable(*history, players, WeekStart(now));
    if (!history->Available()) {
        Error(history->Problem());
        return 1;
    }
    // The rows are ranked by score before printing.
    SortWeek(rows, TWeekColumn::Score, false);
    std::fputs(WeekExport(rows, *format, WeekStart(now), now, data.Locale()).c_str(), stdout);
    return 0;
}

} // namespace tallvik
