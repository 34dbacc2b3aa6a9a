#include "service/Endpoints.h"

#include <cstdio>
#include <cstdlib>

namespace tallvik {

namespace {

std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    std::string url = SanitiseEndpoint(value);
    if (url.empty()) {
        std::fprintf(stderr, "tallvik: %s is not a usable address; using the default\n", variable);
        return fallback;
    }
    return url;
}

} // namespace

std::string SanitiseEndpoint(const std::string& url) {
    std::string rest;
    if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
    } else {
        return {};
    }
    while (!rest.empty() && rest.back() == '/') {
        rest.pop_back();
    }
    if (rest.empty()) {
        return {};
    }
    for (char c : rest) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok) {
            return {};
        }
    }
    return url.substr(0, url.find("://") + 3) + rest;
}

std::string StatsServiceUrl() {
    return FromEnvironment("TALLVIK_STATS_URL", "http://bf2web.playbf2.ru");
}

std::string StatsUrlOverride() {
    return FromEnvironment("TALLVIK_STATS_URL", "");
}

std::string PlayerSiteUrl() {
    return FromEnvironment("TALLVIK_PLAYER_SITE_URL", "http://bf2s.com");
}

std::string ServerBrowserUrl() {
    return FromEnvironment("TALLVIK_BROWSER_URL", "");
}

std::string ServerListUrl() {
    return FromEnvironment("TALLVIK_SERVERLIST_URL", "https://api.bflist.io");
}

std::string HomeSiteUrl() {
    return FromEnvironment("TALLVIK_HOME_URL", "");
}

} // namespace tallvik
