#include "presentation/OnlineSource.h"

#include "model/Latin1.h"
#include "model/TPlayer.h"

namespace tallvik {

TOnlineSource ChooseOnlineSource(std::string_view setting, bool browserConfigured) {
    if (EqualsNoCase(setting, "serverlist")) {
        return TOnlineSource::ServerList;
    }
    if (EqualsNoCase(setting, "browser")) {
        return TOnlineSource::Browser;
    }
    return browserConfigured ? TOnlineSource::Browser : TOnlineSource::ServerList;
}

std::string OnlineSourceName(TOnlineSource source) {
    return source == TOnlineSource::ServerList ? "serverlist" : "browser";
}

std::string RoundText(const TPlayer& player) {
    if (player.OnlineStatus.empty() || player.RoundScore.empty()) {
        return {};
    }
    return "Runden: " + player.RoundScore + " poeng, " + player.RoundKills + " drap, " +
           player.RoundDeaths +
           " d\xF8"
           "de";
}

} // namespace tallvik
