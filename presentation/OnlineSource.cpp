/*
 * Picks where the online check looks, names that choice for the settings, and builds the round
 * line shown for an online player.
 */
#include "presentation/OnlineSource.h"

#include "model/Latin1.h"
#include "model/TPlayer.h"
#include "model/Translate.h"

namespace tallvik {

TOnlineSource ChooseOnlineSource(std::string_view setting, bool browserConfigured) {
    // A setting of "serverlist" or "browser" wins in any letter case. Anything else, including an
    // empty setting, falls back on whether the browser address is set.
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
    // With no online status or no round score there is no round to show, and the empty text says
    // so.
    if (player.OnlineStatus.empty() || player.RoundScore.empty()) {
        return {};
    }
    // The translated pattern is UTF-8 and the figures are 8-bit text, so the pattern is turned to
    // Latin-1 before they are filled in.
    return Fill(Utf8ToLatin1(Tr("OnlineSource", "Runden: %1 poeng, %2 drap, %3 døde")),
                {player.RoundScore, player.RoundKills, player.RoundDeaths});
}

} // namespace tallvik
