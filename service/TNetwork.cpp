/*
 * Builds the network descriptions that stats requests use. NetworkById picks one of three fixed
 * setups from a normalised id; the custom setup takes its address and extra request headers from
 * user settings, and an address override replaces whichever address was chosen. Header settings
 * are one string of lines separated by '|'. ParseHeaderLines keeps the usable lines, while
 * HeaderLinesUsable reports whether any non-blank line would be dropped.
 */
#include "service/TNetwork.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "model/Translate.h"
#include "service/Endpoints.h"

namespace tallvik {

namespace {

bool HeaderNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Spaces and tabs around a line: Trim would also take a control byte at either end, and a
// line that held one must be seen whole to be refused.
std::string_view TrimBlanks(std::string_view text) {
    // Example: " \tHost: x \t" gives "Host: x". A line of only blanks gives empty, which the
    // callers skip.
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) {
        return {};
    }
    return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

bool UsableHeaderLine(std::string_view line) {
    std::size_t colon = line.find(':');
    // A usable line has a non-empty name of letters, digits and '-' before its first colon, and no
    // control byte other than tab anywhere, so it cannot split into further header lines.
    if (colon == 0 || colon == std::string_view::npos) {
        return false;
    }
    for (char c : line.substr(0, colon)) {
        if (!HeaderNameChar(c)) {
            return false;
        }
    }
    for (char c : line) {
        auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> ParseHeaderLines(std::string_view joined) {
    std::vector<std::string> lines;
    for (std::string_view field : SplitFields(joined, '|')) {
        std::string_view line = TrimBlanks(field);
        if (!line.empty() && UsableHeaderLine(line)) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

bool HeaderLinesUsable(std::string_view joined) {
    for (std::string_view field : SplitFields(joined, '|')) {
        std::string_view line = TrimBlanks(field);
        if (!line.empty() && !UsableHeaderLine(line)) {
            return false;
        }
    }
    return true;
}

std::string CustomNetworkUrl(std::string url) {
    // "http://host/ASP/" as the backend documents it, or the host alone.
    for (std::string_view tail : {"/ASP/", "/ASP", "/asp/", "/asp"}) {
        if (url.size() > tail.size() &&
            url.compare(url.size() - tail.size(), tail.size(), tail) == 0) {
            url.erase(url.size() - tail.size());
            break;
        }
    }
    // An address that still fails the check gives an empty string.
    return SanitiseEndpoint(url);
}

TNetwork NetworkById(std::string_view id, const TCustomNetwork& custom,
                     const std::string& addressOverride) {
    TNetwork network;
    std::string normal = NormalNetworkName(id);
    if (normal == "bf2hub") {
        // BF2Hub answers the game's own client only: its host name and user agent.
        network = {"bf2hub",
                   "BF2Hub",
                   "HUB",
                   "http://official.ranking.bf2hub.com",
                   {"Host: BF2web.gamespy.com", "User-Agent: GameSpyHTTP/1.0"}};
    } else if (normal == "custom") {
        network = {"custom", Utf8ToLatin1(Tr("TNetwork", "Egen server")),
                   Utf8ToLatin1(Tr("TNetwork", "EGEN")), CustomNetworkUrl(custom.statsUrl),
                   ParseHeaderLines(custom.headers)};
    } else {
        network = {"playbf2", "PlayBF2", "PB", "http://bf2web.playbf2.ru", {}};
    }
    // The override applies to every network, custom included, and is used as given, without
    // SanitiseEndpoint.
    if (!addressOverride.empty()) {
        network.statsUrl = addressOverride;
    }
    return network;
}

} // namespace tallvik
