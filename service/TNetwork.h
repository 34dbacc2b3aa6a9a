#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// A statistics network: the service a player's id belongs to, with the request headers it
// expects. Player ids are per network: the same number is another player elsewhere.
struct TNetwork {
    std::string id;                   // as stored in Players.ini: "playbf2", "bf2hub", "custom"
    std::string name;                 // as the user sees it
    std::string badge;                // a few letters for the grid
    std::string statsUrl;             // scheme and host of its statistics service
    std::vector<std::string> headers; // "Name: value" lines every request sends
};

inline constexpr const char* kDefaultNetwork = "playbf2";

// The address and headers of the custom network, as the settings hold them.
struct TCustomNetwork {
    std::string statsUrl;
    std::string headers; // "Name: value" lines joined by "|"
};

// The network of that id (PlayBF2 for an unknown one), with TALLVIK_STATS_URL's address in
// place of every network's own when it is set (each keeps its headers).
TNetwork NetworkById(std::string_view id, const TCustomNetwork& custom,
                     const std::string& addressOverride);

// The custom network's service address as the setup takes it ("http://host/ASP/" or the host
// alone, with an optional port); empty when it is no usable address.
std::string CustomNetworkUrl(std::string url);

// Header lines from the settings' "|"-joined text: each must be "Name: value" with a name of
// letters, digits and "-", and no control byte but a tab (a line break would add a line to the
// request, a NUL cut it short); others are left out.
std::vector<std::string> ParseHeaderLines(std::string_view joined);
// True when every non-empty line of the text is one ParseHeaderLines keeps.
bool HeaderLinesUsable(std::string_view joined);

} // namespace tallvik
