/*
 * Turns successive player lists into friend alerts. Update keeps each player's online state from
 * the last call and alerts on offline-to-online changes, rate-limited per player by lastAlert_.
 */
#include "presentation/TFriendAlerts.h"

#include "model/Latin1.h"
#include "model/Translate.h"

namespace tallvik {

std::string NotificationMarkupText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // It works byte by byte: UTF-8 lead and continuation bytes never equal these ASCII characters,
    // so they pass through unchanged.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string TFriendAlerts::AlertText(const TPlayer& player) {
    // The cut is at the last "  (": "Name  (12/32)" gives "Name". Without one, npos keeps the
    // whole status.
    std::string server = player.OnlineStatus.substr(0, player.OnlineStatus.rfind("  ("));
    return Fill(Utf8ToLatin1(Tr("TFriendAlerts", "%1 spiller nå på %2 (%3)")),
                {player.Nick, server, player.ServerMap});
}

std::vector<TFriendAlerts::Alert>
TFriendAlerts::Update(const TdmPlayerData& data, const std::string& mainId, Clock::time_point now) {
    std::vector<Alert> alerts;
    // The map is rebuilt each call, so a player missing from one list counts as offline when they
    // return.
    std::map<std::string, bool> online;
    for (int i = 0; i < data.PlayerCount(); ++i) {
        const TPlayer& player = *data.PlayerAt(i);
        bool isOnline = !player.OnlineStatus.empty();
        online[player.Pid] = isOnline;
        auto before = online_.find(player.Pid);
        bool wasOnline = before != online_.end() && before->second;
        if (first_ || !isOnline || wasOnline || player.Pid == mainId) {
            continue;
        }
        auto last = lastAlert_.find(player.Pid);
        // A suppressed alert does not move the timer, so the ten minutes run from the last alert
        // actually sent.
        if (last != lastAlert_.end() && now - last->second < kQuietTime) {
            continue;
        }
        lastAlert_[player.Pid] = now;
        alerts.push_back(
            {player.Pid, AlertText(player), player.Nick, player.ServerAddress, player.ServerMap});
    }
    online_ = std::move(online);
    first_ = false;
    return alerts;
}

} // namespace tallvik
