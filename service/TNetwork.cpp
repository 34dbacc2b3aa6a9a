#include "service/TNetwork.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "service/Endpoints.h"

namespace tallvik {

namespace {

bool HeaderNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

} // namespace

std::vector<std::string> ParseHeaderLines(std::string_view joined) {
    std::vector<std::string> lines;
    for (std::string_view field : SplitFields(joined, '|')) {
        std::string_view line = Trim(field);
        std::size_t colon = line.find(':');
        if (line.empty() || colon == 0 || colon == std::string_view::npos ||
            line.find_first_of("\r\n") != std::string_view::npos) {
            continue;
        }
        std::string_view name = line.substr(0, colon);
        bool ok = true;
        for (char c : name) {
            ok = ok && HeaderNameChar(c);
        }
        if (ok) {
            lines.emplace_back(line);
        }
    }
    return lines;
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
        std::string url = custom.statsUrl;
        // "http://host/ASP/" as the backend documents it, or the host alone.
        for (std::string_view tail : {"/ASP/", "/ASP", "/asp/", "/asp"}) {
            if (url.size() > tail.size() &&
                url.compare(url.size() - tail.size(), tail.size(), tail) == 0) {
                url.erase(url.size() - tail.size());
                break;
            }
        }
        network = {"custom", "Egen server", "EGEN", SanitiseEndpoint(url),
                   ParseHeaderLines(custom.headers)};
    } else {
        network = {"playbf2", "PlayBF2", "PB", "http://bf2web.playbf2.ru", {}};
    }
    if (!addressOverride.empty()) {
        network.statsUrl = addressOverride;
    }
    return network;
}

} // namespace tallvik
