#pragma once

// A loopback stand-in for the game's statistics web service, played from fixture players
// kept as text files (one "<pid>.txt" per player, key=value lines in Latin-1). It answers in
// the real service's format and can inject faults into the next requests.
//
// It plays two networks: a request with BF2Hub's game-client host name is BF2Hub's (the
// players of the "bf2hub" subfolder; without the game client's user agent too it gets an error
// reply, as a mis-configured client would), any other is PlayBF2's. It also plays the live
// server list service: every server with its players as JSON pages.

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tallvik::tools {

class TServiceSimulator {
public:
    enum class FaultKind { Delay, HttpError, Truncate, Close, Oversize };
    struct Fault {
        FaultKind kind;
        int value = 0;    // Delay: milliseconds; HttpError: status; Oversize: bytes
        std::string path; // only requests whose path starts with this (empty: any)
        int count = 1;    // how many requests it hits
    };
    using Player = std::vector<std::pair<std::string, std::string>>; // keys in file order

    // Reads every "*.txt" player of the folder.
    explicit TServiceSimulator(const std::string& playersDir);
    ~TServiceSimulator();

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port.
    int Start(int port = 0);
    void Stop();
    std::string BaseUrl() const;

    // The home site: the version page names this version ("1.0" unless told otherwise), the
    // news text and the installer are always there.
    void SetPublishedVersion(const std::string& version);
    std::string PublishedVersion() const;
    static std::string NewsText();

    // Every statistics reply waits this long first (a network far away); 0 by default.
    void SetLatency(int milliseconds) { latencyMs_ = milliseconds; }
    // The most statistics requests it has answered at the same time, since the last reset.
    int MostAtOnce() const { return mostAtOnce_.load(); }
    void ResetMostAtOnce() { mostAtOnce_ = 0; }

    void InjectFault(const Fault& fault);
    void ClearFaults();
    int RequestCount() const { return requests_.load(); }
    // The statistics service's alone ("/ASP/"), whatever else asks meanwhile.
    int StatsRequestCount() const { return statsRequests_.load(); }
    // The decoded query value "nick" or "pid" of the last statistics request, byte for byte.
    std::string LastArgument() const;
    // Accept, User-Agent and Cookie of the last server-browser request, joined by "|".
    std::string LastBrowserHeaders() const;
    // Host and User-Agent of the last statistics request, joined by "|".
    std::string LastStatsHeaders() const;

    // The live server list: the servers the fixtures are online on, a server with bots, an
    // empty one and a player without an id, plus filler servers of 32 players each; perPage
    // servers a page. Endless: every page says there is more. Mixed: the filler is like a real
    // list (maps, modes, 16 to 64 slots, some full, some empty, some with a password) and the
    // fixtures' servers are spread over its pages.
    void SetServerList(int fillerServers, bool endless = false, bool mixed = false);
    std::string ServerListPage(int perPage, const std::string& after) const;

    // The replies themselves, for tests that want them without a socket.
    std::string PlayerInfoReply(const std::string& pid, const std::string& info,
                                bool hub = false) const;
    std::string LeaderboardReply(const std::string& pid, bool hub = false) const;
    std::string SearchReply(const std::string& nick, bool hub = false) const;
    // A player's awards and unlocks: its fixture's "awards=" says which ("every": every award
    // of the reference tables, a badge at expert; "none"; or "id:level,id:level…").
    std::string AwardsReply(const std::string& pid, bool hub = false) const;
    std::string UnlocksReply(const std::string& pid, bool hub = false) const;
    // The server-browser site's player search page: one result row for each fixture player of
    // that nick who is online (keys online_server, online_players, online_ip, online_port,
    // online_map), none otherwise.
    std::string ServerBrowserPage(const std::string& nick) const;

    static std::vector<std::string> MapIds();

    // An evening scripted for one fixture player, from now on: online for `onlineSeconds` of
    // every `cycleSeconds` (online first), on a server of its own in the live server list, a
    // new map each round; every round of `roundSeconds` played while online adds a round's
    // figures to the fixture's (score, kills, deaths and twenty minutes of time played, as the
    // real service posts them when a round ends); offline nothing grows.
    void SetEvening(const std::string& pid, int cycleSeconds, int onlineSeconds, int roundSeconds);
    struct EveningState {
        bool online = false;
        int rounds = 0; // rounds played so far
        int map = 0;    // the map of the round under way
    };
    // Where the evening stands this many seconds after it was set.
    EveningState EveningAt(double seconds) const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    bool ApplyFault(const std::string& path, httplib::Response& response);
    const Player* Find(const std::string& pid, bool hub = false) const;
    // The fixture's value of a key, with the evening's rounds added for its player.
    std::string FigureOf(const std::string& pid, const Player& player, const std::string& key,
                         const std::string& fallback) const;
    // The evening player's server as the live list shows it now; empty while offline.
    std::string EveningServer() const;

    std::map<std::string, Player> players_;
    std::map<std::string, Player> hubPlayers_;
    int fillerServers_ = 0;
    bool endless_ = false;
    // The list's servers as JSON, by "ip:port", made once for each filler count.
    std::vector<std::pair<std::string, std::string>> BuildServerList(int filler, bool mixed) const;
    bool mixed_ = false;
    mutable bool listMixed_ = false;
    mutable std::mutex listMutex_;
    mutable bool listBuilt_ = false;
    mutable int listFiller_ = 0;
    mutable std::vector<std::pair<std::string, std::string>> list_;
    std::string statsHeaders_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::atomic<int> statsRequests_{0};
    std::atomic<int> latencyMs_{0};
    std::atomic<int> atOnce_{0};
    std::atomic<int> mostAtOnce_{0};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
    std::string lastArgument_;
    std::string browserHeaders_;
    std::string publishedVersion_ = "1.0";
    std::string eveningPid_;
    int eveningCycle_ = 0, eveningOnline_ = 0, eveningRound_ = 0;
    std::chrono::steady_clock::time_point eveningStart_;
};

} // namespace tallvik::tools
