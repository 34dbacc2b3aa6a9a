#pragma once

#include "presentation/SessionReport.h"
#include "presentation/TPresenceLog.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tallvik {

class TPlayerPasses;
class TPresenceActions;
class TdlgDenneUken;
class TdlgOkter;
struct TWindowContext;

// Play sessions in the window: each online check of every player is kept as presence in the
// history; a friend who comes online (when the figures are older than the check's interval)
// and one who goes offline is refreshed, at most once per interval per player, so a session's
// figures are true at both ends; a session that ended (the friend away two intervals) is
// announced when the user asked for it. Opens the sessions window and the week's.
class TSessionActions : public QObject {
    Q_OBJECT
public:
    TSessionActions(TWindowContext& context, TPlayerPasses& passes,
                    const TPresenceActions& presence);

    // A check of every player ended: its sightings kept, the refreshes and notices that follow.
    // The check's interval is the setting's unless given.
    void AfterCheck(std::int64_t now, std::int64_t intervalSeconds = 0);
    // The player's sessions (the window's chosen player when empty).
    void ShowSessions(const std::string& pid);
    void ShowWeek();
    TdlgOkter* SessionsWindow() const { return sessions_; }
    TdlgDenneUken* WeekWindow() const { return week_; }
    // The players the windows choose from, with where each is now.
    std::vector<TWeekPlayer> Players() const;
    // The refreshes still waiting for a time when no pass or request runs.
    const std::set<std::string>& Waiting() const { return waiting_; }

private:
    void RefreshWaiting(std::int64_t now, std::int64_t interval);
    void AnnounceEndings(std::int64_t now, std::int64_t interval);
    void AnnounceEnd(const TPresenceLog::Spell& spell);

    TWindowContext& c_;
    TPlayerPasses& passes_;
    const TPresenceActions& presence_;
    TPresenceLog log_;
    std::set<std::string> waiting_;             // players to refresh
    std::map<std::string, std::int64_t> asked_; // when each was last refreshed for a session
    std::vector<TPresenceLog::Spell> endings_;  // spells that ended offline, not told yet
    QPointer<TdlgOkter> sessions_;
    QPointer<TdlgDenneUken> week_;
};

} // namespace tallvik
