#include "ui/TSessionActions.h"

#include "model/Latin1.h"
#include "presentation/GridCells.h"
#include "service/TStatsClients.h"
#include "ui/QtText.h"
#include "ui/TDesktop.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TRequestWaiter.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/TdlgDenneUken.h"
#include "ui/dialogs/TdlgOkter.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace tallvik {

namespace {

// A check's word on one player: where the player is, as the row shows it.
TPresenceLog::Sighting SightingOf(const TPlayer& player, const std::string& network) {
    TPresenceLog::Sighting sighting{player.Pid, network, !player.OnlineStatus.empty(), "", "", ""};
    if (sighting.online) {
        sighting.address = player.ServerAddress;
        // The status is "<server>  (<players>)": the server's name without its slots.
        sighting.server = player.OnlineStatus.substr(0, player.OnlineStatus.rfind("  ("));
        sighting.map = player.ServerMap;
    }
    return sighting;
}

} // namespace

TSessionActions::TSessionActions(TWindowContext& context, TPlayerPasses& passes,
                                 const TPresenceActions& presence)
    : QObject(context.window), c_(context), passes_(passes), presence_(presence) {
    setObjectName("sessionActions");
    // After the check's own handlers, outside them: a refresh waits for its replies.
    connect(&passes_, &TPlayerPasses::OnlineChecked, this, [this] {
        QTimer::singleShot(0, this, [this] { AfterCheck(QDateTime::currentSecsSinceEpoch()); });
    });
}

std::vector<TWeekPlayer> TSessionActions::Players() const {
    std::vector<TWeekPlayer> players;
    const TSession& s = c_.session;
    if (s.data == nullptr) {
        return players;
    }
    // The same nick on two networks is told apart as in the grid.
    bool several = SeveralNetworks(*s.data);
    for (int i = 0; i < s.data->PlayerCount(); ++i) {
        const TPlayer& player = *s.data->PlayerAt(i);
        std::optional<std::int64_t> open;
        if (const THistory::Presence* spell = log_.OpenSpell(player.Pid)) {
            open = spell->seen;
        }
        std::string nick = player.Nick.empty() ? player.Pid : Latin1ToUtf8(player.Nick);
        if (std::string badge = NetworkBadge(player, several); !badge.empty()) {
            nick += " (" + badge + ")";
        }
        players.push_back({player.Pid, s.NetworkOf(player), nick, open});
    }
    return players;
}

void TSessionActions::AfterCheck(std::int64_t now, std::int64_t intervalSeconds) {
    TSession& s = c_.session;
    if (!s.Ready() || !s.HistoryOn()) {
        return;
    }
    std::int64_t interval =
        intervalSeconds > 0 ? intervalSeconds : std::max(1, s.settings.OnlineMinutes) * 60LL;
    // Only what the check really read: a player whose status it could not read (a failed or
    // partial list, a page that did not come) keeps the spell open, and a gap tells.
    std::vector<TPresenceLog::Sighting> sightings;
    const std::set<std::string>& seen = presence_.SeenInLastCheck();
    for (int i = 0; i < s.data->PlayerCount(); ++i) {
        const TPlayer& player = *s.data->PlayerAt(i);
        if (seen.count(player.Pid) != 0) {
            sightings.push_back(SightingOf(player, s.NetworkOf(player)));
        }
    }
    TPresenceLog::Changes changes = log_.Observe(sightings, now, interval);
    for (const TPresenceLog::Spell& spell : changes.write) {
        s.history->RecordPresenceLater(spell.pid, spell.network, spell.presence);
    }
    // Figures older than a check when a player comes online are refreshed: the session starts
    // from what the player had then.
    for (const std::string& pid : changes.cameOnline) {
        if (now - passes_.LastFetched(pid) >= interval) {
            waiting_.insert(pid);
        }
    }
    for (const TPresenceLog::Spell& spell : changes.ended) {
        waiting_.insert(spell.pid);
        endings_.push_back(spell);
    }
    RefreshWaiting(now, interval);
    AnnounceEndings(now, interval);
    if (week_ != nullptr && week_->isVisible()) {
        week_->ShowWeek(Players(), now);
    }
}

void TSessionActions::AnnounceEndings(std::int64_t now, std::int64_t interval) {
    // A session has ended once the player stayed away two intervals (back sooner, it goes on),
    // and is told once the refresh at its end has run (or two intervals later without it: a
    // pass held it back).
    std::vector<TPresenceLog::Spell> waiting;
    for (TPresenceLog::Spell& spell : endings_) {
        std::int64_t gone = *spell.presence.gone;
        const THistory::Presence* open = log_.OpenSpell(spell.pid);
        if (open != nullptr && open->seen >= gone) {
            continue; // back again: the same session
        }
        auto asked = asked_.find(spell.pid);
        bool refreshed = asked != asked_.end() && asked->second >= gone;
        if (now >= gone + 2 * interval && (refreshed || now >= gone + 4 * interval)) {
            AnnounceEnd(spell);
        } else if (now >= gone) {
            waiting.push_back(std::move(spell));
        }
    }
    endings_ = std::move(waiting);
}

void TSessionActions::RefreshWaiting(std::int64_t now, std::int64_t interval) {
    if (passes_.PassRunning() || TRequestWaiter::Waiting()) {
        return; // the next check tries again
    }
    std::vector<std::string> due;
    for (const std::string& pid : waiting_) {
        auto asked = asked_.find(pid);
        if (asked == asked_.end() || now - asked->second >= interval || now < asked->second) {
            due.push_back(pid);
            asked_[pid] = now;
        }
    }
    // One refreshed less than an interval ago keeps the figures it has: never more often.
    waiting_.clear();
    if (!due.empty()) {
        passes_.RefreshPlayers(due);
    }
}

void TSessionActions::AnnounceEnd(const TPresenceLog::Spell& spell) {
    TSession& s = c_.session;
    const TPlayer* player = s.Find(spell.pid);
    if (!s.settings.SessionAlerts || player == nullptr || spell.pid == s.settings.MainID ||
        !s.HistoryOn() || !spell.presence.gone) {
        return;
    }
    // The whole session the spell ends: spells joined before it reach back a day at most.
    std::vector<TPlaySession> sessions =
        SessionsOf(*s.history, spell.pid, spell.network, spell.presence.seen - 86400);
    auto ended = std::find_if(sessions.begin(), sessions.end(), [&](const TPlaySession& session) {
        return !session.between && session.endKnown && session.end == *spell.presence.gone;
    });
    if (ended == sessions.end()) {
        return;
    }
    std::string nick = player->Nick.empty() ? player->Pid : player->Nick;
    QString title = QString("Tallvik (%1)").arg(Latin1Text(c_.clients.Network(spell.network).name));
    TDesktopNotice notice{title,
                          Utf8Text(SessionEndText(nick, *ended, s.data->Locale())),
                          {"sessions", tr("Vis økter")}};
    std::string pid = spell.pid;
    c_.desktop.Notify(c_.window, notice, [this, pid](const QString& key) {
        if (key == "sessions" || key == "default") {
            ShowSessions(pid);
        }
    });
}

void TSessionActions::ShowSessions(const std::string& pid) {
    TSession& s = c_.session;
    if (!s.Ready()) {
        return;
    }
    if (!c_.HistoryOrSay()) {
        return;
    }
    if (sessions_ == nullptr) {
        sessions_ = new TdlgOkter(*s.history, *s.data, c_.window);
    }
    sessions_->SetPlayers(Players());
    std::string who = pid.empty() ? c_.grid->SelectedPid() : pid;
    sessions_->ShowPlayer(who.empty() ? s.settings.MainID : who);
    sessions_->show();
    sessions_->raise();
    sessions_->activateWindow();
}

void TSessionActions::ShowWeek() {
    TSession& s = c_.session;
    if (!s.Ready()) {
        return;
    }
    if (!c_.HistoryOrSay()) {
        return;
    }
    if (week_ == nullptr) {
        week_ = new TdlgDenneUken(*s.history, s.data->Locale(), c_.window);
        week_->onShowSessions = [this](const std::string& pid) { ShowSessions(pid); };
    }
    week_->ShowWeek(Players(), QDateTime::currentSecsSinceEpoch());
    week_->show();
    week_->raise();
    week_->activateWindow();
}

} // namespace tallvik
