// The live server list's pages and the server-browser site's search page.
#include "tools/simulator/TServiceSimulator.h"

#include "tools/simulator/SimulatorText.h"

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

using namespace sim;

// Only players whose nick matches case-insensitively and who have an online server get a row. The
// row number counts matches from 1 and is used in both the server and join links. An empty nick
// gives just the header row.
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

// ServerListPage compares these settings with the ones its cached list was built from, and
// rebuilds the list when any of them differs.
void TServiceSimulator::SetServerList(int fillerServers, bool endless, bool mixed) {
    std::lock_guard lock(mutex_);
    fillerServers_ = fillerServers;
    endless_ = endless;
    mixed_ = mixed;
}

namespace {

// Each byte is taken as a Latin-1 code point. Bytes from 0x80 become two bytes: 0xF8 gives 0xC0|3
// = 0xC3, then 0x80|0x38 = 0xB8.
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

// Every player starts on team 1 with label "US"; callers that want two sides overwrite both
// fields. Bots get ping 0, the others 42.
nlohmann::json LivePlayer(long long pid, const std::string& name, const std::string& tag, int score,
                          int kills, int deaths, bool bot) {
    return {{"pid", pid},        {"name", Utf8(name)}, {"tag", Utf8(tag)},     {"score", score},
            {"kills", kills},    {"deaths", deaths},   {"ping", bot ? 0 : 42}, {"team", 1},
            {"teamLabel", "US"}, {"aibot", bot}};
}

// The guid "ip:port" identifies a server in the page cursor. numPlayers stays 0 here; callers set
// it from the players array once that array is complete.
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
    // A linear search returns a pointer into servers. That pointer becomes invalid after the next
    // push_back, so it is looked up again for each player and never kept across iterations.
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
            // The evening's player comes and goes: its server is made for each page.
            if (name.empty() || pid == eveningPid_) {
                continue;
            }
            std::string ip = ValueOf(player, "online_ip", "");
            int port = std::atoi(ValueOf(player, "online_port", "0").c_str());
            nlohmann::json* server = serverAt(ip, port);
            if (server == nullptr) {
                std::string slots = ValueOf(player, "online_players", "0/64");
                // The maximum is read after the '/': "12/32" gives 32. A missing or non-positive
                // number falls back to 64.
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
    // The bot server and the empty server are added on every build, after the fixtures, so they
    // always take part in the ordering below.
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
            // Fixtures are spaced every filler/(fixtures+1) servers, at least 1. For example, 100
            // fillers and 4 fixtures place one before fillers 20, 40, 60 and 80. i>0 keeps the
            // list from opening with a fixture. Fixtures left over are appended after the loop.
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
            // i%7 is checked first: i=3 and i=10 are coop, i=5 is ctf, and i=0 is conquest.
            std::string mode = i % 7 == 3 ? "gpm_coop" : i % 11 == 5 ? "gpm_ctf" : "gpm_cq";
            nlohmann::json server =
                LiveServer("10.2." + std::to_string(i / 250) + "." + std::to_string(i % 250),
                           16567 + i % 4, std::string(names[i % 8]) + " #" + std::to_string(i + 1),
                           maps[(i * 7) % 12], mode, max);
            server["password"] = i % 10 == 7;
            // A server is full when i%9==0, otherwise empty when i%13==0, otherwise it holds
            // (i*37)%(max+1) players. For example, i=1 with 32 slots has 37%33 = 4 players.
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
        // filler is zeroed so the plain filler loop below adds nothing more to the mixed list.
        filler = 0;
    }
    // Unmixed filler follows all the fixtures, and each filler server holds 32 players in 64
    // slots.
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
        // numPlayers is set here, after every addition, including the guests added to fixtures.
        server["numPlayers"] = server["players"].size();
        list.emplace_back(server["guid"].get<std::string>(), server.dump());
    }
    return list;
}

// Settings and the player are read under mutex_, and the JSON is built after unlocking. An empty
// string means no evening player, the player is offline, or the pid is no longer found.
std::string TServiceSimulator::EveningServer() const {
    EveningState state;
    const Player* player = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (eveningPid_.empty()) {
            return {};
        }
        state = EveningAt(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - eveningStart_)
                .count());
        player = Find(eveningPid_);
    }
    if (!state.online || player == nullptr) {
        return {};
    }
    static const char* const kMaps[] = {"Strike at Karkand", "Gulf of Oman", "Sharqi Peninsula",
                                        "Wake Island 2007"};
    nlohmann::json server =
        LiveServer("127.0.0.1", 16570, "=TV= Kveldsrunden", kMaps[state.map % 4], "gpm_cq", 32);
    server["players"].push_back(LivePlayer(std::atoll(eveningPid_.c_str()),
                                           ValueOf(*player, "nick", ""), "[TV]", 12, 3, 2, false));
    for (int p = 0; p < 11; ++p) {
        server["players"].push_back(LivePlayer(86000000LL + p, "Kveldsgjest " + std::to_string(p),
                                               "", 40 - p * 3, 9 - p / 2, p / 2, false));
    }
    server["numPlayers"] = server["players"].size();
    return server.dump();
}

std::string TServiceSimulator::ServerListPage(int perPage, const std::string& after) const {
    // listMutex_ is held for the whole page so list_ cannot be rebuilt while it is being read.
    // mutex_ is always taken inside it, here and in EveningServer, in that order.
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
    // In endless mode "after" is ignored and every page starts at the top. An unknown guid also
    // starts at 0.
    if (!endless && !after.empty()) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i].first == after) {
                start = i + 1;
                break;
            }
        }
    }
    // perPage 0 becomes 1, and 500 becomes 100.
    perPage = std::clamp(perPage, 1, 100);
    std::size_t end = std::min(list_.size(), start + static_cast<std::size_t>(perPage));
    std::string page = "{\"servers\":[";
    // The evening server appears only on the first page, before the list, and does not count
    // against perPage, so that page can hold perPage+1 servers.
    std::string evening = start == 0 ? EveningServer() : "";
    page += evening;
    for (std::size_t i = start; i < end; ++i) {
        // A comma comes before every entry except the very first one on the page.
        page += (i > start || !evening.empty() ? "," : "") + list_[i].second;
    }
    // hasMore is true while list entries remain past this page, and always in endless mode. The
    // cursor is the fixed text "c".
    return page +
           "],\"cursor\":\"c\",\"hasMore\":" + (endless || end < list_.size() ? "true" : "false") +
           "}";
}

} // namespace tallvik::tools
