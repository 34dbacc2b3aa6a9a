#pragma once

#include <string>
#include <string_view>

namespace tallvik {

// Where the online check looks: the live server list service, or the server-browser page.
enum class TOnlineSource { ServerList, Browser };

// The setting's choice ("serverlist" or "browser"); without one, the server-browser page when
// its address is set (as before the server list existed), else the server list.
TOnlineSource ChooseOnlineSource(std::string_view setting, bool browserConfigured);
std::string OnlineSourceName(TOnlineSource source);

// The round's figures of an online player as the hover and the details panel show them (the
// game mode goes with the map); empty when the source gives none.
class TPlayer;
std::string RoundText(const TPlayer& player);

} // namespace tallvik
