#pragma once

#include <string>

namespace tallvik {

// The web endpoints: scheme, host and optional port, no trailing slash. Each comes from its
// environment variable when that holds a usable address, else from the compiled-in default.
std::string StatsServiceUrl();  // TALLVIK_STATS_URL
std::string StatsUrlOverride(); // TALLVIK_STATS_URL alone: empty when it is not set
std::string PlayerSiteUrl();    // TALLVIK_PLAYER_SITE_URL
std::string ServerBrowserUrl(); // TALLVIK_BROWSER_URL (no default: empty)
std::string HomeSiteUrl();      // TALLVIK_HOME_URL (no default: empty)
std::string ServerListUrl();    // TALLVIK_SERVERLIST_URL

// The address when it is "http://" or "https://" and a host made of letters, digits and
// ".-:[]" (an optional port included); empty otherwise, so nothing odd reaches a script.
std::string SanitiseEndpoint(const std::string& url);

} // namespace tallvik
