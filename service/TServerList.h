#pragma once

#include "service/FetchPage.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallvik {

class TPlayer;

// One player on a live server. Texts are the program's 8-bit text.
struct TLivePlayer {
    long long pid = 0; // 0: the list gives no id
    std::string nick;
    std::string tag;
    int score = 0, kills = 0, deaths = 0;
    bool bot = false;
    int team = 0;          // 1 or 2; 0: not told
    std::string teamLabel; // the team's army as the list names it ("US", "MEC")
};

// One server of the live server list.
struct TLiveServer {
    std::string ip;
    int port = 0;
    std::string name, map, mode;
    int playerCount = 0, maxPlayers = 0;
    bool password = false; // joining needs the server's password
    std::vector<TLivePlayer> players;
    std::string Address() const { return ip + ":" + std::to_string(port); }
};

// One page of the list: its servers, and how to ask for the next one.
struct TServerListPage {
    std::vector<TLiveServer> servers;
    bool hasMore = false;
    std::string cursor; // the service's own marker
    std::string after;  // "ip:port" of the page's last server
};

// A page of the live server list service's JSON ("/v2/bf2/servers": "servers", "cursor",
// "hasMore"). Nothing for a page that is no such object; a server or player whose fields have
// the wrong type keeps what it has right (numbers out of range and texts of another type count
// as not there), so hostile input gives a defined, partial result.
std::optional<TServerListPage> ParseServerListPage(std::string_view json);

// The list as it was fetched: complete when every page came and was read, within every bound.
// A partial list tells who it saw online; of anyone else it says nothing.
struct TLiveList {
    std::vector<TLiveServer> servers;
    bool complete = true;
};

// The live server list service: every Battlefield 2 server with its players, page after page.
class TServerList {
public:
    static constexpr int kMaxPages = 50;
    static constexpr std::size_t kMaxPageBytes = 4u << 20;
    static constexpr int kPerPage = 100;
    // Far beyond what the game has ever had, and a bound on the memory a hostile list can take.
    static constexpr std::size_t kMaxServers = 10000;
    static constexpr std::size_t kMaxPlayers = 200000;
    static constexpr std::size_t kMaxPlayersPerServer = 256;
    using Clock = std::chrono::steady_clock;

    explicit TServerList(std::string url) : url_(std::move(url)) {}
    const std::string& Url() const { return url_; }
    std::string PageUrl(const std::string& cursor, const std::string& after) const;
    // Every page, at most kMaxPages of at most kMaxPageBytes each, until the deadline (checked
    // before each page; the fetch itself bounds one page). A page that cannot be fetched or
    // read, a page that says there is more but gives no cursor or one already followed, or a
    // bound ends the list there; it is then not complete. Nothing at all when the first page
    // fails.
    std::optional<TLiveList> FetchAll(const FetchPage& fetch,
                                      Clock::time_point deadline = Clock::time_point::max()) const;

private:
    std::string url_;
};

// Who is on which server, found by player id, or by nick where the list gives no id.
class TLiveIndex {
public:
    explicit TLiveIndex(const std::vector<TLiveServer>& servers);
    struct Match {
        const TLiveServer* server = nullptr;
        const TLivePlayer* player = nullptr;
    };
    std::optional<Match> Find(const std::string& pid, const std::string& nick) const;

private:
    std::unordered_map<long long, Match> byPid_;
    std::unordered_map<std::string, Match> byNick_; // lower case
};

// Applies the list to a player: online where it was seen; not seen in a complete list, offline;
// not seen in a partial one, left as it was.
void ApplyLiveList(TPlayer& player, const TLiveIndex& index, bool complete);

// The record's online fields from a match (the server's name and slots, address, map, the
// round's figures and mode), or cleared when the player is not online.
void ApplyLiveStatus(TPlayer& player, const std::optional<TLiveIndex::Match>& match);

// A game mode as players say it ("gpm_cq" is "Conquest").
std::string GameModeName(std::string_view mode);

} // namespace tallvik
