#include "service/TServerList.h"

#include "model/Latin1.h"
#include "model/TPlayer.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tallvik {

namespace {

using Json = nlohmann::json;

// A text field as 8-bit text; anything else is empty.
std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? Utf8ToLatin1(it->get_ref<const std::string&>()) : std::string();
}

// A whole number within int; anything else (a fraction, a text, too large) is 0.
long long Number(const Json& object, const char* key, long long max = std::numeric_limits<int>::max()) {
    auto it = object.find(key);
    if (it == object.end()) {
        return 0;
    }
    if (it->is_number_unsigned()) {
        auto value = it->get<unsigned long long>();
        return value <= static_cast<unsigned long long>(max) ? static_cast<long long>(value) : 0;
    }
    if (it->is_number_integer()) {
        auto value = it->get<long long>();
        return value >= -max && value <= max ? value : 0;
    }
    return 0;
}

bool Flag(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

TLiveServer ReadServer(const Json& item) {
    TLiveServer server;
    server.ip = Text(item, "ip");
    server.port = static_cast<int>(Number(item, "port", 65535));
    server.name = Text(item, "name");
    server.map = Text(item, "mapName");
    server.playerCount = static_cast<int>(Number(item, "numPlayers", 1000));
    server.maxPlayers = static_cast<int>(Number(item, "maxPlayers", 1000));
    if (auto variables = item.find("variables"); variables != item.end() && variables->is_object()) {
        server.mode = Text(*variables, "gametype");
    }
    if (auto players = item.find("players"); players != item.end() && players->is_array()) {
        for (const Json& p : *players) {
            if (!p.is_object()) {
                continue;
            }
            TLivePlayer player;
            player.pid = Number(p, "pid", std::numeric_limits<long long>::max());
            if (player.pid < 0) {
                player.pid = 0;
            }
            player.nick = Text(p, "name");
            player.tag = Text(p, "tag");
            player.score = static_cast<int>(Number(p, "score"));
            player.kills = static_cast<int>(Number(p, "kills"));
            player.deaths = static_cast<int>(Number(p, "deaths"));
            player.bot = Flag(p, "aibot");
            server.players.push_back(std::move(player));
        }
    }
    return server;
}

std::string NickKey(std::string_view nick) {
    return LowerLatin1(Trim(nick));
}

} // namespace

std::optional<TServerListPage> ParseServerListPage(std::string_view json) {
    // Deep nesting ends the parse instead of the stack: nothing on the page goes deeper than 4.
    constexpr int kMaxDepth = 16;
    Json::parser_callback_t guard = [](int level, Json::parse_event_t event, Json&) {
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && level > kMaxDepth) {
            throw std::runtime_error("nested too deep");
        }
        return true;
    };
    Json page;
    try {
        page = Json::parse(json.begin(), json.end(), guard);
    } catch (const std::exception&) {
        return std::nullopt; // not JSON, invalid UTF-8, cut short, or nested too deep
    }
    auto servers = page.is_object() ? page.find("servers") : page.end();
    if (!page.is_object() || servers == page.end() || !servers->is_array()) {
        return std::nullopt;
    }
    TServerListPage result;
    for (const Json& item : *servers) {
        if (item.is_object()) {
            result.servers.push_back(ReadServer(item));
        }
    }
    result.hasMore = Flag(page, "hasMore");
    result.cursor = Text(page, "cursor");
    if (!result.servers.empty()) {
        result.after = result.servers.back().ip + ":" + std::to_string(result.servers.back().port);
    }
    return result;
}

std::string TServerList::PageUrl(const std::string& cursor, const std::string& after) const {
    std::string url = url_ + "/v2/bf2/servers?perPage=" + std::to_string(kPerPage);
    if (!cursor.empty() && !after.empty()) {
        url += "&cursor=" + PercentEncode(cursor) + "&after=" + PercentEncode(after);
    }
    return url;
}

std::optional<std::vector<TLiveServer>> TServerList::FetchAll(const FetchPage& fetch) const {
    if (url_.empty() || !fetch) {
        return std::nullopt;
    }
    std::optional<std::vector<TLiveServer>> all;
    std::string cursor, after;
    for (int page = 0; page < kMaxPages; ++page) {
        std::optional<std::string> body = fetch(PageUrl(cursor, after));
        std::optional<TServerListPage> read;
        if (body && body->size() <= kMaxPageBytes) {
            read = ParseServerListPage(*body);
        }
        if (!read) {
            break; // what came so far counts
        }
        if (!all) {
            all.emplace();
        }
        for (TLiveServer& server : read->servers) {
            all->push_back(std::move(server));
        }
        // A page that says there is more but gives nothing to go on ends the list too.
        if (!read->hasMore || read->after.empty() || (read->after == after && read->cursor == cursor)) {
            break;
        }
        cursor = read->cursor;
        after = read->after;
    }
    return all;
}

TLiveIndex::TLiveIndex(const std::vector<TLiveServer>& servers) {
    for (const TLiveServer& server : servers) {
        for (const TLivePlayer& player : server.players) {
            if (player.bot) {
                continue;
            }
            Match match{&server, &player};
            if (player.pid > 0) {
                byPid_.emplace(player.pid, match);
            } else if (!player.nick.empty()) {
                byNick_.emplace(NickKey(player.nick), match);
            }
        }
    }
}

std::optional<TLiveIndex::Match> TLiveIndex::Find(const std::string& pid, const std::string& nick) const {
    long long id = 0;
    for (char c : pid) {
        if (c < '0' || c > '9' || id > std::numeric_limits<long long>::max() / 10 - 9) {
            id = 0;
            break;
        }
        id = id * 10 + (c - '0');
    }
    if (auto it = byPid_.find(id); id > 0 && it != byPid_.end()) {
        return it->second;
    }
    if (auto it = byNick_.find(NickKey(nick)); !nick.empty() && it != byNick_.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::string GameModeName(std::string_view mode) {
    if (mode == "gpm_cq") {
        return "Conquest";
    }
    if (mode == "gpm_coop") {
        return "Co-op";
    }
    if (mode == "gpm_ctf") {
        return "Capture the Flag";
    }
    return std::string(mode);
}

void ApplyLiveStatus(TPlayer& player, const std::optional<TLiveIndex::Match>& match) {
    player.OnlineStatus.clear();
    player.RoundScore.clear();
    player.RoundKills.clear();
    player.RoundDeaths.clear();
    player.GameMode.clear();
    if (!match) {
        return;
    }
    const TLiveServer& server = *match->server;
    const TLivePlayer& live = *match->player;
    player.OnlineStatus = server.name + "  (" + std::to_string(server.playerCount) + "/" +
                          std::to_string(server.maxPlayers) + ")";
    player.ServerAddress = server.ip + ":" + std::to_string(server.port);
    player.ServerMap = server.map;
    player.RoundScore = std::to_string(live.score);
    player.RoundKills = std::to_string(live.kills);
    player.RoundDeaths = std::to_string(live.deaths);
    player.GameMode = GameModeName(server.mode);
}

} // namespace tallvik
