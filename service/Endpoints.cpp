/*
 * Reads web endpoint addresses from environment variables and checks them. Each getter passes its
 * variable through FromEnvironment, which falls back to a compiled-in default when the variable is
 * unset or empty, or fails SanitiseEndpoint; only that last case prints a notice to standard
 * error. SanitiseEndpoint accepts only an http or https scheme followed by a host and an optional
 * port.
 */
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
    // A host (a name, an IPv4 address or an IPv6 address in brackets) and an optional port of
    // 1 to 65535: anything else is no address a request can go to.
    std::string host = rest, port;
    if (!rest.empty() && rest.front() == '[') {
        std::size_t close = rest.find(']');
        // close < 2 refuses "[]": the brackets must hold at least one character.
        if (close == std::string::npos || close < 2) {
            return {};
        }
        host = rest.substr(1, close - 1);
        std::string after = rest.substr(close + 1);
        if (!after.empty() && after.front() != ':') {
            return {};
        }
        port = after.empty() ? "" : after.substr(1);
        if (host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos ||
            (!after.empty() && port.empty())) {
            return {};
        }
    } else {
        // Only the first colon splits. A second colon lands in the port and fails its digit check.
        std::size_t colon = rest.find(':');
        if (colon != std::string::npos) {
            host = rest.substr(0, colon);
            port = rest.substr(colon + 1);
            if (port.empty()) {
                return {};
            }
        }
        if (host.empty() ||
            host.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-") != std::string::npos) {
            return {};
        }
    }
    if (!port.empty()) {
        // At most five digits keeps stoi within int range; "65536" passes this test but fails the
        // range check below.
        if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) {
            return {};
        }
        int number = std::stoi(port);
        if (number < 1 || number > 65535) {
            return {};
        }
    }
    return url.substr(0, url.find("://") + 3) + rest;
}

std::string StatsServiceUrl() {
    return FromEnvironment("TALLVIK_STATS_URL", "http://bf2web.playbf2.ru");
}

std::string StatsUrlOverride() {
    // Same variable as StatsServiceUrl but with an empty fallback, so a caller can tell whether an
    // override was set.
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
