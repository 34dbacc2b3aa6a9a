#include "tools/simulator/TServiceSimulator.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tallvik::tools {

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string Lower(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i ? "\t" : "") + fields[i];
    }
    return line;
}

// The service's frame: status line, the "asof" pair, the pairs given, and the closing "$"
// line without a line break after it.
std::string Frame(char status, const std::vector<std::string>& lines) {
    std::string body(1, status);
    body += "\n";
    for (const auto& line : lines) {
        body += line + "\n";
    }
    return body + "$\t" + std::to_string(body.size()) + "\t$";
}

std::string Now() {
    return std::to_string(static_cast<long long>(std::time(nullptr)));
}

std::string ErrorReply(const std::string& message) {
    return Frame('E', {"H\tasof\terr", "D\t" + Now() + "\t" + message});
}

// The career requests' error reply: "E", a tab and the service's code, then its message.
std::string CodedErrorReply(int code, const std::string& message) {
    std::string body = Frame('E', {"H\tasof\terr", "D\t" + Now() + "\t" + message});
    return body.insert(1, "\t" + std::to_string(code));
}

// A player id as the service reads one: a whole number above 0, else none.
bool ValidPid(const std::string& pid) {
    return !pid.empty() && pid.size() <= 18 &&
           pid.find_first_not_of("0123456789") == std::string::npos &&
           pid.find_first_not_of('0') != std::string::npos;
}

// The scalar keys the long player reply carries, in the service's order.
const char* const kScalarKeys[] = {
    "pid",  "nick", "scor", "jond", "wins", "loss", "mode0", "mode1", "mode2", "time",
    "smoc", "cmsc", "osaa", "kill", "kila", "deth", "suic",  "bksk",  "wdsk",  "bbrs",
    "tcdr", "ban",  "dtpm", "lbtl", "vrk",  "tsql", "tsqm",  "tlwf",  "mvks",  "vmks",
    "mvns", "mvrs", "vmns", "vmrs", "fkit", "fmap", "fveh",  "fwea",  "tnv",   "tnw",
    "klpr", "dtpr", "klpm", "ospm", "rank", "heal", "rviv",  "rsup",  "rpar",  "tgte",
    "dkas", "dsab", "cdsc", "twsc", "cpcp", "cacp", "dfcp"};

struct Family {
    const char* prefix;
    int count;
};
const Family kFamilies[] = {{"wtm-", 14}, {"wkl-", 14}, {"wdt-", 14}, {"wac-", 14}, {"wkd-", 14},
                            {"vtm-", 7},  {"vkl-", 7},  {"vdt-", 7},  {"vkd-", 7},  {"vkr-", 7},
                            {"atm-", 10}, {"awn-", 10}, {"alo-", 10}, {"abr-", 10}, {"ktm-", 7},
                            {"kkl-", 7},  {"kdt-", 7},  {"kkd-", 7}};

std::string ValueOf(const TServiceSimulator::Player& player, const std::string& key,
                    const std::string& fallback = "0") {
    for (const auto& [k, v] : player) {
        if (k == key) {
            return v;
        }
    }
    return fallback;
}

} // namespace

std::vector<std::string> TServiceSimulator::MapIds() {
    std::vector<std::string> ids;
    for (int id : {0,   1,   2,   3,   4,   5,   6,   100, 101, 102, 103, 104, 105, 601, 602, 300,
                   301, 302, 303, 304, 305, 306, 307, 10,  11,  110, 120, 200, 201, 202, 12}) {
        ids.push_back(std::to_string(id));
    }
    return ids;
}

namespace {

// Every "*.txt" player of the folder, by id.
std::map<std::string, TServiceSimulator::Player> ReadPlayers(const std::filesystem::path& folder) {
    std::map<std::string, TServiceSimulator::Player> players;
    if (!std::filesystem::is_directory(folder)) {
        return players;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        TServiceSimulator::Player player;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::size_t eq = line.find('=');
            if (line.empty() || line[0] == '#' || eq == std::string::npos) {
                continue;
            }
            player.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        std::string pid = ValueOf(player, "pid", "");
        if (!pid.empty()) {
            players[pid] = std::move(player);
        }
    }
    return players;
}

} // namespace

TServiceSimulator::TServiceSimulator(const std::string& playersDir)
    : players_(ReadPlayers(playersDir)),
      hubPlayers_(ReadPlayers(std::filesystem::path(playersDir) / "bf2hub")) {}

TServiceSimulator::~TServiceSimulator() {
    Stop();
}

const TServiceSimulator::Player* TServiceSimulator::Find(const std::string& pid, bool hub) const {
    const auto& players = hub ? hubPlayers_ : players_;
    auto it = players.find(pid);
    return it == players.end() ? nullptr : &it->second;
}

std::string TServiceSimulator::PlayerInfoReply(const std::string& pid, const std::string& info,
                                               bool hub) const {
    const Player* player = Find(pid, hub);
    if (player == nullptr) {
        return ErrorReply("Player Not Found!");
    }
    std::vector<std::string> keys;
    std::vector<std::string> values;
    auto add = [&](const std::string& key, const std::string& fallback = "0") {
        keys.push_back(key);
        values.push_back(ValueOf(*player, key, fallback));
    };
    if (info.rfind("mtm-", 0) == 0) {
        // The per-map request: every map id, zeros where nothing was played.
        add("pid");
        add("nick", "");
        for (const char* prefix : {"mtm-", "mwn-", "mls-"}) {
            for (const auto& id : MapIds()) {
                add(prefix + id);
            }
        }
    } else {
        std::set<std::string> known;
        for (const char* key : kScalarKeys) {
            add(key, std::string(key) == "nick" ? "" : "0");
            known.insert(key);
        }
        for (const auto& family : kFamilies) {
            for (int i = 0; i < family.count; ++i) {
                add(family.prefix + std::to_string(i));
                known.insert(keys.back());
            }
        }
        // Anything else the fixture carries, except what the long reply never has.
        for (const auto& [key, value] : *player) {
            if (!known.count(key) && key != "countrycode" && key != "awards" &&
                key.rfind("mtm-", 0) != 0 && key.rfind("mwn-", 0) != 0 &&
                key.rfind("mls-", 0) != 0) {
                keys.push_back(key);
                values.push_back(value);
            }
        }
    }
    keys.insert(keys.begin(), "H");
    values.insert(values.begin(), "D");
    return Frame('O', {"H\tasof", "D\t" + Now(), Join(keys), Join(values)});
}

std::string TServiceSimulator::LeaderboardReply(const std::string& pid, bool hub) const {
    const Player* player = Find(pid, hub);
    if (player == nullptr) {
        return ErrorReply("Player Not Found!");
    }
    std::vector<std::string> lines = {"H\tasof", "D\t" + Now(),
                                      "H\tn\tpid\tnick\tscore\ttotaltime\tplayerrank\tcountrycode"};
    // A player without score is not on the leaderboard: the header and no data line.
    if (ValueOf(*player, "scor") != "0") {
        std::string country = ValueOf(*player, "countrycode", "");
        for (auto& c : country) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        lines.push_back(Join({"D", "1", pid, ValueOf(*player, "nick", ""), ValueOf(*player, "scor"),
                              ValueOf(*player, "time"), ValueOf(*player, "rank"), country}));
    }
    return Frame('O', lines);
}

namespace {

// The award and unlock codes of the reference tables: every badge, medal and ribbon, and every
// unlock, as "every" hands them out.
struct TCodes {
    std::vector<std::string> badges, medals, unlocks;
};
const TCodes& Codes() {
    static const TCodes codes = [] {
        TCodes c;
        std::ifstream in(TALLVIK_LOOKUP_VALUES, std::ios::binary);
        std::string line, section;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
                section = line.substr(1, line.size() - 2);
                continue;
            }
            std::string key = line.substr(0, line.find('='));
            key = key.substr(0, key.find('_'));
            if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos) {
                continue;
            }
            if (section == "Badge") {
                c.badges.push_back(key);
            } else if (section == "Medal") {
                c.medals.push_back(key); // medals and ribbons
            } else if (section == "Unlock") {
                c.unlocks.push_back(key);
            }
        }
        return c;
    }();
    return codes;
}

} // namespace

std::string TServiceSimulator::AwardsReply(const std::string& pid, bool hub) const {
    // As the real service: no id is its coded error; an unknown player has no awards.
    if (!ValidPid(pid)) {
        return CodedErrorReply(107, "Invalid Syntax!");
    }
    const Player* player = Find(pid, hub);
    std::vector<std::string> lines = {"H\tpid\tasof", Join({"D", pid, Now()}),
                                      "H\taward\tlevel\twhen\tfirst"};
    std::string awards = player ? ValueOf(*player, "awards", "none") : "none";
    const long long won = 1733990000, first = 1120000000;
    // A medal once, its level how often it was won; a badge once per level reached (each
    // level a little later), a ribbon once, both with "first" 0. A time the service joins
    // from a round it no longer has comes empty.
    auto add = [&](const std::string& id, int level, bool lostRound) {
        if (id[0] == '2') {
            lines.push_back(Join({"D", id, std::to_string(level),
                                  lostRound ? "" : std::to_string(won), std::to_string(first)}));
            return;
        }
        for (int l = 1; l <= (id[0] == '1' ? level : 1); ++l) {
            lines.push_back(
                Join({"D", id, std::to_string(l),
                      lostRound ? "" : std::to_string(won - (level - l) * 86400LL), "0"}));
        }
    };
    if (awards == "every") {
        for (const std::string& badge : Codes().badges) {
            add(badge, 3, false);
        }
        for (const std::string& medal : Codes().medals) {
            add(medal, medal[0] == '2' ? 4 : 1, medal == "3240301");
        }
    } else if (awards != "none") {
        std::stringstream list(awards);
        for (std::string item; std::getline(list, item, ',');) {
            std::size_t colon = item.find(':');
            add(item.substr(0, colon),
                colon == std::string::npos ? 1 : std::atoi(item.substr(colon + 1).c_str()), false);
        }
    }
    return Frame('O', lines);
}

std::string TServiceSimulator::UnlocksReply(const std::string& pid, bool hub) const {
    if (!ValidPid(pid)) {
        return CodedErrorReply(107, "Invalid Syntax!");
    }
    const Player* player = Find(pid, hub);
    if (player == nullptr) {
        return Frame('O', {"H\tpid\tnick\tasof", Join({"D", pid, "No_Player", Now()}),
                           "H\tenlisted\tofficer", "D\t0\t0", "H\tid\tstate"});
    }
    // The unlocks a rank earns, as the service counts them; "enlisted" is how many of them
    // are still free to choose, "officer" always 0.
    int rank = std::atoi(ValueOf(*player, "rank", "0").c_str());
    int earned = rank >= 9 ? 7 : rank >= 7 ? 6 : std::clamp(rank - 1, 0, 5);
    bool every = ValueOf(*player, "awards", "none") == "every";
    int chosen = every ? std::min(7, earned) : 0; // the veteran has chosen what he earned
    std::vector<std::string> lines = {
        "H\tpid\tnick\tasof", Join({"D", pid, ValueOf(*player, "nick", ""), Now()}),
        "H\tenlisted\tofficer", "D\t" + std::to_string(std::max(0, earned - chosen)) + "\t0",
        "H\tid\tstate"};
    int n = 0;
    for (const std::string& unlock : Codes().unlocks) {
        lines.push_back(Join({"D", unlock, n++ < chosen ? "s" : "n"}));
    }
    return Frame('O', lines);
}

std::string TServiceSimulator::SearchReply(const std::string& nick, bool hub) const {
    std::vector<std::string> lines = {"H\tasof", "D\t" + Now(), "H\tn\tpid\tnick\tscore"};
    int n = 0;
    std::string wanted = Lower(nick);
    for (const auto& [pid, player] : hub ? hubPlayers_ : players_) {
        std::string name = ValueOf(player, "nick", "");
        if (!wanted.empty() && Lower(name).find(wanted) != std::string::npos) {
            lines.push_back(Join({"D", std::to_string(++n), pid, name, ValueOf(player, "scor")}));
        }
    }
    return Frame('O', lines);
}

std::string TServiceSimulator::ServerBrowserPage(const std::string& nick) const {
    std::string page = "<html><body><h1>Player search: " + nick +
                       "</h1>\n<table class=\"results\">\n<tr><th>Country</th><th>Nr</th><th>Game "
                       "Server Name</th><th><img src=\"/img/sort.gif\"/></th></tr>\n";
    int n = 0;
    for (const auto& [pid, player] : players_) {
        std::string server = ValueOf(player, "online_server", "");
        if (server.empty() || nick.empty() || !EqualsNoCase(ValueOf(player, "nick", ""), nick)) {
            continue;
        }
        std::string row = std::to_string(++n);
        page += "<tr><td><img src=\"/flags/no.gif\"/></td><td>" + row + "</td><td>" + nick +
                "</td><td><a href=\"/server/" + row + "\">" + server +
                "</a></td><td><b>C-Fails</b></td><td>" + ValueOf(player, "online_players", "") +
                "</td><td><a href=\"/join/" + row + "\">" + ValueOf(player, "online_ip", "") +
                " <img src=\"/img/join.gif\"/></a></td><td>" + ValueOf(player, "online_port", "") +
                "</td><td>" + ValueOf(player, "online_map", "") + "</td></tr>\n";
    }
    return page + "</table></body></html>\n";
}

void TServiceSimulator::SetServerList(int fillerServers, bool endless, bool mixed) {
    std::lock_guard lock(mutex_);
    fillerServers_ = fillerServers;
    endless_ = endless;
    mixed_ = mixed;
}

namespace {

std::string Utf8(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

nlohmann::json LivePlayer(long long pid, const std::string& name, const std::string& tag, int score,
                          int kills, int deaths, bool bot) {
    return {{"pid", pid},        {"name", Utf8(name)}, {"tag", Utf8(tag)},     {"score", score},
            {"kills", kills},    {"deaths", deaths},   {"ping", bot ? 0 : 42}, {"team", 1},
            {"teamLabel", "US"}, {"aibot", bot}};
}

nlohmann::json LiveServer(const std::string& ip, int port, const std::string& name,
                          const std::string& map, const std::string& mode, int maxPlayers) {
    return {{"guid", ip + ":" + std::to_string(port)},
            {"ip", ip},
            {"port", port},
            {"name", Utf8(name)},
            {"numPlayers", 0},
            {"maxPlayers", maxPlayers},
            {"mapName", Utf8(map)},
            {"mapSize", 64},
            {"password", false},
            {"gameVariant", "bf2"},
            {"ranked", true},
            {"variables", {{"gametype", mode}}},
            {"players", nlohmann::json::array()}};
}

} // namespace

std::vector<std::pair<std::string, std::string>>
TServiceSimulator::BuildServerList(int filler, bool mixed) const {
    // Every server, in a fixed order: the fixtures' servers (players on the same address
    // share one), then the ones that show the rough edges, then the filler.
    std::vector<nlohmann::json> servers;
    auto serverAt = [&](const std::string& ip, int port) -> nlohmann::json* {
        for (auto& server : servers) {
            if (server["ip"] == ip && server["port"] == port) {
                return &server;
            }
        }
        return nullptr;
    };
    for (const auto* realm : {&players_, &hubPlayers_}) {
        for (const auto& [pid, player] : *realm) {
            std::string name = ValueOf(player, "online_server", "");
            if (name.empty()) {
                continue;
            }
            std::string ip = ValueOf(player, "online_ip", "");
            int port = std::atoi(ValueOf(player, "online_port", "0").c_str());
            nlohmann::json* server = serverAt(ip, port);
            if (server == nullptr) {
                std::string slots = ValueOf(player, "online_players", "0/64");
                int max = std::atoi(slots.substr(slots.find('/') + 1).c_str());
                servers.push_back(LiveServer(ip, port, name, ValueOf(player, "online_map", ""),
                                             ValueOf(player, "online_mode", "gpm_cq"),
                                             max > 0 ? max : 64));
                server = &servers.back();
            }
            (*server)["players"].push_back(
                LivePlayer(std::atoll(pid.c_str()), ValueOf(player, "nick", ""),
                           ValueOf(player, "online_tag", ""),
                           std::atoi(ValueOf(player, "online_score").c_str()),
                           std::atoi(ValueOf(player, "online_kills").c_str()),
                           std::atoi(ValueOf(player, "online_deaths").c_str()), false));
        }
    }
    nlohmann::json bots =
        LiveServer("127.0.0.9", 16567, "Coop mot bots", "Gulf of Oman", "gpm_coop", 32);
    for (int i = 0; i < 4; ++i) {
        bots["players"].push_back(
            LivePlayer(0, "Bot " + std::to_string(i), "", 10 * i, i, 2, true));
    }
    bots["players"].push_back(
        LivePlayer(0, "Bj\xF8rn Uten Id", "[NO]", 77, 7, 3, false)); // a player without an id
    servers.push_back(bots);
    servers.push_back(
        LiveServer("127.0.0.10", 16567, "Tom server", "Wake Island 2007", "gpm_cq", 64));
    if (mixed) {
        // Like a real list: the fixtures' servers (the friends) spread over its pages.
        std::vector<nlohmann::json> fixtures(servers.begin(), servers.end());
        servers.clear();
        static const char* const maps[] = {
            "Strike at Karkand", "Gulf of Oman",  "Sharqi Peninsula",  "Dalian Plant",
            "Wake Island 2007",  "Kubra Dam",     "Mashtuur City",     "Zatar Wetlands",
            "Daqing Oilfields",  "Dragon Valley", "Songhua Stalemate", "Road to Jalalabad"};
        static const char* const names[] = {"Oldschool Karkand", "[NOR] Fjellet", "Wake 24/7",
                                            "Infantry Only",     "=DK= Vikings",  "Noobs Welcome",
                                            "Veterans",          "Euro Conquest"};
        static const char* const armies[][2] = {{"US", "MEC"}, {"US", "China"}, {"EU", "MEC"}};
        for (int i = 0; i < filler; ++i) {
            if (!fixtures.empty() &&
                i % std::max(1, filler / static_cast<int>(fixtures.size() + 1)) == 0 && i > 0) {
                nlohmann::json& server = fixtures.front();
                // A friend's server is busy like the others: more players beside the friend.
                if (!server["players"].empty() && !server["players"][0]["aibot"].get<bool>()) {
                    for (int p = 0; p < 17; ++p) {
                        nlohmann::json other = LivePlayer(
                            85000000LL + i * 32 + p, "Gjest " + std::to_string(i * 32 + p),
                            p % 4 == 0 ? "[GJ]" : "", 200 - p * 11, 20 - p, p, false);
                        other["team"] = 1 + p % 2;
                        other["teamLabel"] = p % 2 == 0 ? "US" : "MEC";
                        server["players"].push_back(other);
                    }
                }
                servers.push_back(server);
                fixtures.erase(fixtures.begin());
            }
            int slots[] = {16, 32, 64};
            int max = slots[i % 3];
            std::string mode = i % 7 == 3 ? "gpm_coop" : i % 11 == 5 ? "gpm_ctf" : "gpm_cq";
            nlohmann::json server =
                LiveServer("10.2." + std::to_string(i / 250) + "." + std::to_string(i % 250),
                           16567 + i % 4, std::string(names[i % 8]) + " #" + std::to_string(i + 1),
                           maps[(i * 7) % 12], mode, max);
            server["password"] = i % 10 == 7;
            int count = i % 9 == 0 ? max : i % 13 == 0 ? 0 : (i * 37) % (max + 1);
            const char* const* army = armies[i % 3];
            for (int p = 0; p < count; ++p) {
                nlohmann::json player = LivePlayer(
                    80000000LL + i * 64 + p, "Spiller " + std::to_string(i * 64 + p),
                    p % 5 == 0 ? "[CL" + std::to_string(i % 40) + "]" : "", (p * 13) % 90,
                    (p * 7) % 40, (p * 5) % 30, mode == "gpm_coop" && p % 2 == 1);
                player["team"] = 1 + p % 2;
                player["teamLabel"] = army[p % 2];
                server["players"].push_back(player);
            }
            servers.push_back(server);
        }
        for (auto& rest : fixtures) {
            servers.push_back(rest);
        }
        filler = 0;
    }
    for (int i = 0; i < filler; ++i) {
        nlohmann::json server =
            LiveServer("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250), 16567,
                       "Fyllserver " + std::to_string(i), "Dalian Plant", "gpm_cq", 64);
        for (int p = 0; p < 32; ++p) {
            server["players"].push_back(LivePlayer(90000000 + i * 32 + p,
                                                   "Fyll " + std::to_string(i * 32 + p), "", p * 10,
                                                   p, p / 2, false));
        }
        servers.push_back(server);
    }
    std::vector<std::pair<std::string, std::string>> list;
    for (auto& server : servers) {
        server["numPlayers"] = server["players"].size();
        list.emplace_back(server["guid"].get<std::string>(), server.dump());
    }
    return list;
}

std::string TServiceSimulator::ServerListPage(int perPage, const std::string& after) const {
    std::lock_guard lock(listMutex_);
    bool endless = false;
    {
        std::lock_guard settings(mutex_);
        endless = endless_;
        if (!listBuilt_ || listFiller_ != fillerServers_ || listMixed_ != mixed_) {
            listFiller_ = fillerServers_;
            listMixed_ = mixed_;
            listBuilt_ = true;
            list_ = BuildServerList(listFiller_, listMixed_);
        }
    }
    // The page after the server named by "after".
    std::size_t start = 0;
    if (!endless && !after.empty()) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i].first == after) {
                start = i + 1;
                break;
            }
        }
    }
    perPage = std::clamp(perPage, 1, 100);
    std::size_t end = std::min(list_.size(), start + static_cast<std::size_t>(perPage));
    std::string page = "{\"servers\":[";
    for (std::size_t i = start; i < end; ++i) {
        page += (i > start ? "," : "") + list_[i].second;
    }
    return page +
           "],\"cursor\":\"c\",\"hasMore\":" + (endless || end < list_.size() ? "true" : "false") +
           "}";
}

void TServiceSimulator::InjectFault(const Fault& fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(fault);
}

void TServiceSimulator::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void TServiceSimulator::SetPublishedVersion(const std::string& version) {
    std::lock_guard lock(mutex_);
    publishedVersion_ = version;
}

std::string TServiceSimulator::PublishedVersion() const {
    std::lock_guard lock(mutex_);
    return publishedVersion_;
}

std::string TServiceSimulator::NewsText() {
    return "Nyheter=Tallvik 1.1\n"
           "Spillerne vises med flagg, gradsmerke og favoritter.\n"
           "Venner som spiller akkurat n\xE5 f\xE5r en gr\xF8nn prikk.\n"
           "Trykk Let's play for \xE5 bli med p\xE5 serveren deres.\n"
           "</>\n";
}

std::string TServiceSimulator::LastBrowserHeaders() const {
    std::lock_guard lock(mutex_);
    return browserHeaders_;
}

std::string TServiceSimulator::LastStatsHeaders() const {
    std::lock_guard lock(mutex_);
    return statsHeaders_;
}

std::string TServiceSimulator::LastArgument() const {
    std::lock_guard lock(mutex_);
    return lastArgument_;
}

bool TServiceSimulator::ApplyFault(const std::string& path, httplib::Response& response) {
    Fault fault{};
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(faults_.begin(), faults_.end(),
                               [&](const Fault& f) { return path.rfind(f.path, 0) == 0; });
        if (it == faults_.end()) {
            return false;
        }
        fault = *it;
        if (--it->count <= 0) {
            faults_.erase(it);
        }
    }
    switch (fault.kind) {
    case FaultKind::Delay: {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.value);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false; // then answer as usual
    }
    case FaultKind::HttpError:
        response.status = fault.value;
        response.set_content("Simulated error", "text/plain");
        return true;
    case FaultKind::Oversize: {
        // A well-formed reply that never seems to end: data lines up to the size asked for.
        auto size = static_cast<std::size_t>(fault.value > 0 ? fault.value : 64 << 20);
        response.set_content_provider(
            size, "text/plain", [size](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                static const std::string chunk = [] {
                    std::string line = "O\nH\tasof\nD\t1\nH\tpid\n";
                    while (line.size() < 65536) {
                        line += "D\t1\n";
                    }
                    return line;
                }();
                sink.write(chunk.data(), std::min(chunk.size(), size - offset));
                return true;
            });
        return true;
    }
    case FaultKind::Truncate:
    case FaultKind::Close: {
        // Promise more than is sent, then drop the connection.
        bool truncate = fault.kind == FaultKind::Truncate;
        response.set_content_provider(
            1000, "text/plain", [truncate](std::size_t, std::size_t, httplib::DataSink& sink) {
                if (truncate) {
                    sink.write("O\nH\tasof\nD\t1\nH\tpid\tnick\nD\t4", 26);
                }
                return false;
            });
        return true;
    }
    }
    return false;
}

void TServiceSimulator::Handle(const httplib::Request& request, httplib::Response& response) {
    ++requests_;
    if (request.path.rfind("/ASP/", 0) == 0) {
        ++statsRequests_;
    }
    // How many statistics requests are in here at once.
    struct AtOnce {
        std::atomic<int>& now;
        AtOnce(std::atomic<int>& now, std::atomic<int>& most) : now(now) {
            int n = ++now;
            for (int seen = most.load(); n > seen && !most.compare_exchange_weak(seen, n);) {
            }
        }
        ~AtOnce() { --now; }
    } atOnce(atOnce_, mostAtOnce_);
    if (int latency = latencyMs_.load(); latency > 0 && request.path.rfind("/ASP/", 0) == 0) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(latency);
        while (!stopping_ && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::string argument = request.has_param("nick") ? request.get_param_value("nick")
                                                     : request.get_param_value("pid");
    {
        std::lock_guard lock(mutex_);
        lastArgument_ = argument;
    }
    if (ApplyFault(request.path, response)) {
        return;
    }
    // BF2Hub's requests name the game client's host; the real service answers only the game's
    // own client, so its user agent must come too.
    std::string host = request.get_header_value("Host");
    std::string agent = request.get_header_value("User-Agent");
    bool hub = EqualsNoCase(host, "BF2web.gamespy.com");
    if (request.path.rfind("/ASP/", 0) == 0) {
        std::lock_guard lock(mutex_);
        statsHeaders_ = host + "|" + agent;
    }
    std::string body;
    if (hub && request.path.rfind("/ASP/", 0) == 0 && agent != "GameSpyHTTP/1.0") {
        body = ErrorReply("Invalid client");
    } else if (EqualsNoCase(request.path, "/ASP/getplayerinfo.aspx")) {
        body = PlayerInfoReply(argument, request.get_param_value("info"), hub);
    } else if (EqualsNoCase(request.path, "/ASP/getleaderboard.aspx")) {
        body = LeaderboardReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/searchforplayers.aspx")) {
        body = SearchReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/getawardsinfo.aspx")) {
        body = AwardsReply(argument, hub);
    } else if (EqualsNoCase(request.path, "/ASP/getunlocksinfo.aspx")) {
        body = UnlocksReply(argument, hub);
    } else if (request.path == "/v2/bf2/servers") {
        int perPage = request.has_param("perPage")
                          ? std::atoi(request.get_param_value("perPage").c_str())
                          : 50;
        response.set_content(ServerListPage(perPage, request.get_param_value("after")),
                             "application/json");
        return;
    } else if (request.path == "/versjon/tallvik.html") {
        response.set_content("<html><body><h1>Tallvik</h1><p>Versjon=" + PublishedVersion() +
                                 "</p></body></html>\n",
                             "text/html");
        return;
    } else if (request.path == "/versjon/news.txt") {
        response.set_content(NewsText(), "text/plain");
        return;
    } else if (request.path == "/download/Tallvik_Setup.exe") {
        response.set_content("MZ installer of the simulator", "application/octet-stream");
        return;
    } else if (request.path == "/search.php") {
        {
            std::lock_guard lock(mutex_);
            lastArgument_ = request.get_param_value("player");
            browserHeaders_ = request.get_header_value("Accept") + "|" +
                              request.get_header_value("User-Agent") + "|" +
                              request.get_header_value("Cookie");
        }
        response.set_header("Set-Cookie", "session=tallvik; Path=/");
        response.set_content(ServerBrowserPage(request.get_param_value("player")), "text/html");
        return;
    } else {
        response.status = 404;
        response.set_content("Not found", "text/plain");
        return;
    }
    response.set_content(body, "text/plain");
}

int TServiceSimulator::Start(int port) {
    server_ = std::make_unique<httplib::Server>();
    // Enough workers that the client's own limit, not the simulator's, bounds what runs at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Connections stay open for many requests, as a real service's do.
    server_->set_keep_alive_max_count(1000);
    // Without it Nagle and delayed ACKs add some 40 ms to every reply on loopback.
    server_->set_tcp_nodelay(true);
    // Fault control for a simulator started on its own: /_sim/fault?kind=delay&value=3000
    // &path=/ASP/getleaderboard.aspx&count=1 and /_sim/reset.
    server_->Get("/_sim/fault", [this](const httplib::Request& req, httplib::Response& res) {
        static const std::map<std::string, FaultKind> kinds = {{"delay", FaultKind::Delay},
                                                               {"error", FaultKind::HttpError},
                                                               {"truncate", FaultKind::Truncate},
                                                               {"close", FaultKind::Close},
                                                               {"oversize", FaultKind::Oversize}};
        auto kind = kinds.find(req.get_param_value("kind"));
        if (kind == kinds.end()) {
            res.status = 400;
            return;
        }
        Fault fault{kind->second, 0, "", 1};
        fault.value = std::atoi(req.get_param_value("value").c_str());
        fault.path = req.get_param_value("path");
        fault.count = req.has_param("count") ? std::atoi(req.get_param_value("count").c_str()) : 1;
        InjectFault(fault);
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/serverlist?filler=N&endless=1&mixed=1": the live server list's filler servers,
    // whether its pages never end, and whether it is mixed like a real one.
    server_->Get("/_sim/serverlist", [this](const httplib::Request& req, httplib::Response& res) {
        SetServerList(std::atoi(req.get_param_value("filler").c_str()),
                      req.get_param_value("endless") == "1", req.get_param_value("mixed") == "1");
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/version?v=1.1": the home site publishes that version from now on.
    server_->Get("/_sim/version", [this](const httplib::Request& req, httplib::Response& res) {
        SetPublishedVersion(req.get_param_value("v"));
        res.set_content("ok\n", "text/plain");
    });
    // "/_sim/redirect?n=N": N redirects in a row, then "end"; with "to=URL" the last one goes
    // there instead.
    server_->Get("/_sim/redirect", [](const httplib::Request& req, httplib::Response& res) {
        int n = std::atoi(req.get_param_value("n").c_str());
        std::string to = req.get_param_value("to");
        if (n > 0) {
            res.set_redirect("/_sim/redirect?n=" + std::to_string(n - 1) +
                             (to.empty() ? "" : "&to=" + httplib::detail::encode_query_param(to)));
        } else if (!to.empty()) {
            res.set_redirect(to);
        } else {
            res.set_content("end", "text/plain");
        }
    });
    server_->Get("/_sim/reset", [this](const httplib::Request&, httplib::Response& res) {
        ClearFaults();
        res.set_content("ok\n", "text/plain");
    });
    server_->Get(".*",
                 [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    stopping_ = false;
    // Debian's cpp-httplib listens with a backlog of 5, built into its library: a concurrent
    // pass's connections then overflowed the queue now and then, and the dropped one waited a
    // second for its retransmit. The listening socket gets a deeper queue once it listens.
    int listening = -1;
    server_->set_socket_options([&listening](socket_t sock) {
        httplib::default_socket_options(sock);
        listening = sock;
    });
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    server_->set_socket_options(httplib::default_socket_options);
    if (listening >= 0) {
        ::listen(listening, 128);
    }
    if (port_ <= 0) {
        server_.reset();
        return -1;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost, so wait for it.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

void TServiceSimulator::Stop() {
    stopping_ = true;
    if (server_) {
        server_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    server_.reset();
}

std::string TServiceSimulator::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

} // namespace tallvik::tools
