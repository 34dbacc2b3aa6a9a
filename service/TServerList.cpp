/*
 * Reads pages of a JSON server list into bounded TLiveServer records, follows them page by page,
 * and indexes the players so a tracked player's online fields can be set. FetchAll asks for pages
 * until one of these happens: a page says there are no more, a bound or the deadline is reached, a
 * page cannot be read, or a place would repeat. Only the first of these marks the list complete.
 * TLiveIndex keeps pointers into the servers and players it was built from, so that list must
 * outlive it unchanged. ApplyLiveList clears a player's fields only from a complete list.
 */
#include "service/TServerList.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "model/TPlayer.h"

#include <simdjson.h>

#include <cstdint>
#include <limits>
#include <set>

namespace tallvik {

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

// A text field as 8-bit text; anything else is empty.
std::string Text(const object& item, std::string_view key) {
    // simdjson's get returns true on an error, so a missing or non-text field gives empty text.
    std::string_view text;
    return item[key].get_string().get(text) ? std::string() : Utf8ToLatin1(text);
}

// A whole number from 0 up to max; anything else (a fraction, a text, out of range) is 0.
long long Number(const object& item, std::string_view key,
                 long long max = std::numeric_limits<int>::max()) {
    // With max 65535: 16567 stays, while 70000 and -5 become 0. 3.5 or "16567" also gives 0, since
    // neither reads as an integer.
    element value;
    if (item[key].get(value)) {
        return 0;
    }
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    if (!value.get_int64().get(signedValue)) {
        return signedValue >= 0 && signedValue <= max ? signedValue : 0;
    }
    if (!value.get_uint64().get(unsignedValue)) {
        return unsignedValue <= static_cast<std::uint64_t>(max)
                   ? static_cast<long long>(unsignedValue)
                   : 0;
    }
    return 0;
}

// A missing field, a text "true" or a 1 all read as false.
bool Flag(const object& item, std::string_view key) {
    bool value = false;
    return !item[key].get_bool().get(value) && value;
}

// Each field is bounded on its own: the port to 65535, player counts to 1000 and the team to 2.
// The mode comes only from variables.gametype. Player entries that are not objects are skipped,
// and those beyond kMaxPlayersPerServer are read but dropped.
TLiveServer ReadServer(const object& item) {
    TLiveServer server;
    server.ip = Text(item, "ip");
    server.port = static_cast<int>(Number(item, "port", 65535));
    server.name = Text(item, "name");
    server.map = Text(item, "mapName");
    server.playerCount = static_cast<int>(Number(item, "numPlayers", 1000));
    server.maxPlayers = static_cast<int>(Number(item, "maxPlayers", 1000));
    server.password = Flag(item, "password");
    object variables;
    if (!item["variables"].get_object().get(variables)) {
        server.mode = Text(variables, "gametype");
    }
    simdjson::dom::array players;
    if (!item["players"].get_array().get(players)) {
        for (element entry : players) {
            object p;
            if (entry.get_object().get(p)) {
                continue;
            }
            TLivePlayer player;
            player.pid = Number(p, "pid", std::numeric_limits<long long>::max());
            player.nick = Text(p, "name");
            player.tag = Text(p, "tag");
            player.score = static_cast<int>(Number(p, "score"));
            player.kills = static_cast<int>(Number(p, "kills"));
            player.deaths = static_cast<int>(Number(p, "deaths"));
            player.bot = Flag(p, "aibot");
            player.team = static_cast<int>(Number(p, "team", 2));
            player.teamLabel = Text(p, "teamLabel");
            if (server.players.size() < TServerList::kMaxPlayersPerServer) {
                server.players.push_back(std::move(player));
            }
        }
    }
    return server;
}

// Trimmed and lower-cased, so " Foo " and "foo" find each other.
std::string NickKey(std::string_view nick) {
    return LowerLatin1(Trim(nick));
}

} // namespace

std::optional<TServerListPage> ParseServerListPage(std::string_view json) {
    // Nothing on a page goes deeper than four levels; deeper nesting is refused, not followed.
    constexpr std::size_t kMaxDepth = 16;
    // The parser is made and sized once per thread, for kMaxPageBytes and depth 16. If that
    // allocation fails, every page on that thread is refused. A page larger than that capacity is
    // refused before parsing.
    thread_local simdjson::dom::parser parser(TServerList::kMaxPageBytes);
    thread_local bool sized = !parser.allocate(TServerList::kMaxPageBytes, kMaxDepth);
    if (!sized || json.size() > TServerList::kMaxPageBytes) {
        return std::nullopt;
    }
    simdjson::padded_string padded(json);
    object page;
    // Not JSON, invalid UTF-8, cut short, nested too deep, or no object: no page.
    if (parser.parse(padded).get_object().get(page)) {
        return std::nullopt;
    }
    simdjson::dom::array servers;
    if (page["servers"].get_array().get(servers)) {
        return std::nullopt;
    }
    TServerListPage result;
    for (element item : servers) {
        object server;
        // Entries that are not objects are skipped.
        if (!item.get_object().get(server)) {
            result.servers.push_back(ReadServer(server));
        }
    }
    result.hasMore = Flag(page, "hasMore");
    result.cursor = Text(page, "cursor");
    if (!result.servers.empty()) {
        // The next request goes on after the last server listed: ip "a" with port 16567 gives
        // "a:16567".
        result.after = result.servers.back().ip + ":" + std::to_string(result.servers.back().port);
    }
    return result;
}

std::string TServerList::PageUrl(const std::string& cursor, const std::string& after) const {
    std::string url = url_ + "/v2/bf2/servers?perPage=" + std::to_string(kPerPage);
    // The first page carries no place. A cursor without a place, or a place without a cursor, is
    // sent as neither.
    if (!cursor.empty() && !after.empty()) {
        url += "&cursor=" + PercentEncode(cursor) + "&after=" + PercentEncode(after);
    }
    return url;
}

std::optional<TLiveList> TServerList::FetchAll(const FetchPage& fetch,
                                               Clock::time_point deadline) const {
    if (url_.empty() || !fetch) {
        return std::nullopt;
    }
    std::optional<TLiveList> all;
    std::string cursor, after;
    // Every cursor asked for, with the server it goes on after: the list's cursor stays the
    // same from page to page, the place changes.
    std::set<std::pair<std::string, std::string>> followed;
    std::set<std::string> addresses; // every server listed
    std::size_t players = 0;
    bool complete = false;
    // The deadline is checked before each request, so a fetch already running is not cut short
    // here.
    for (int page = 0; page < kMaxPages && Clock::now() < deadline; ++page) {
        std::optional<std::string> body = fetch(PageUrl(cursor, after));
        std::optional<TServerListPage> read;
        // An oversized or unreadable body ends the listing; the result is empty only when the
        // first page fails.
        if (body && body->size() <= kMaxPageBytes) {
            read = ParseServerListPage(*body);
        }
        if (!read) {
            break; // what came so far counts
        }
        // Made on the first page that reads, even one with no servers, so an empty list is a
        // result and not a failure.
        if (!all) {
            all.emplace();
        }
        bool bounded = false;
        std::size_t before = all->servers.size();
        for (TLiveServer& server : read->servers) {
            // The server that would cross either bound is not added, and the listing stops there,
            // incomplete. A duplicate skipped below adds nothing to the player count.
            if (all->servers.size() >= kMaxServers ||
                players + server.players.size() > kMaxPlayers) {
                bounded = true;
                break;
            }
            // A server that comes twice in one list is listed once.
            if (!addresses.insert(server.Address()).second) {
                continue;
            }
            players += server.players.size();
            all->servers.push_back(std::move(server));
        }
        if (bounded) {
            break;
        }
        if (!read->hasMore) {
            complete = true;
            break;
        }
        // More, but nothing to go on, a place already followed, or a page that listed nothing
        // new (a service going round in circles): the same pages would come again.
        if (read->cursor.empty() || read->after.empty() || all->servers.size() == before ||
            !followed.emplace(read->cursor, read->after).second) {
            break;
        }
        // The next request goes on from this page's cursor and place.
        cursor = read->cursor;
        after = read->after;
    }
    if (all) {
        all->complete = complete;
    }
    return all;
}

TLiveIndex::TLiveIndex(const std::vector<TLiveServer>& servers) {
    for (const TLiveServer& server : servers) {
        for (const TLivePlayer& player : server.players) {
            if (player.bot) {
                continue;
            }
            // Bots are skipped. A player with a positive pid is indexed by pid alone, and one
            // without a pid is indexed by its nick key.
            Match match{&server, &player};
            if (player.pid > 0) {
                byPid_.emplace(player.pid, match);
            } else if (!player.nick.empty()) {
                byNick_.emplace(NickKey(player.nick), match);
            }
        }
    }
}

std::optional<TLiveIndex::Match> TLiveIndex::Find(const std::string& pid,
                                                  const std::string& nick) const {
    // An id that does not parse becomes 0 and skips the pid lookup. A non-empty nick is then
    // tried, and it matches only live players indexed without a pid.
    long long id = ParsePlayerId(pid).value_or(0);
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
    // Any other mode, an empty one included, is shown as the list gives it.
    return std::string(mode);
}

void ApplyLiveList(TPlayer& player, const TLiveIndex& index, bool complete) {
    std::optional<TLiveIndex::Match> match = index.Find(player.Pid, player.Nick);
    // A player missing from an incomplete list may be on a page that was not fetched, so its
    // fields are left as they were; only a complete list clears them.
    if (match || complete) {
        ApplyLiveStatus(player, match);
    }
}

void ApplyLiveStatus(TPlayer& player, const std::optional<TLiveIndex::Match>& match) {
    player.OnlineStatus.clear();
    player.RoundScore.clear();
    player.RoundKills.clear();
    player.RoundDeaths.clear();
    player.GameMode.clear();
    // Without a match, only the five fields cleared above change.
    if (!match) {
        return;
    }
    const TLiveServer& server = *match->server;
    const TLivePlayer& live = *match->player;
    // A server "X" with 12 of 64 players reads "X  (12/64)", with two spaces.
    player.OnlineStatus = server.name + "  (" + std::to_string(server.playerCount) + "/" +
                          std::to_string(server.maxPlayers) + ")";
    player.ServerAddress = server.ip + ":" + std::to_string(server.port);
    player.ServerMap = server.map;
    player.RoundScore = std::to_string(live.score);
    player.RoundKills = std::to_string(live.kills);
    player.RoundDeaths = std::to_string(live.deaths);
    player.GameMode = GameModeName(server.mode);
    // A player not fetched yet and without a name in Players.ini is named as the list names it.
    if (player.Nick.empty()) {
        player.Nick = live.nick;
    }
}

} // namespace tallvik
