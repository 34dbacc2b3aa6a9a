// The statistics service's replies: a player's figures, the leaderboard and the search.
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

// The per-map reply lists these 31 ids in this fixed order once for each of its three prefixes, so
// it always carries 93 map keys.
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
    // A missing folder gives an empty map. The iterator is not recursive, so the "bf2hub"
    // subfolder's files stay out of the parent's players.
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
            // Strips a trailing carriage return so that files saved with CRLF line endings give
            // the same values.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::size_t eq = line.find('=');
            // Blank lines, lines starting with "#" and lines without "=" are skipped. The value is
            // everything after the first "=", so it may itself contain "=".
            if (line.empty() || line[0] == '#' || eq == std::string::npos) {
                continue;
            }
            player.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        // A file without a pid, or with an empty one, is dropped. If two files share a pid, the
        // one iterated last wins, and directory order is unspecified.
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

void TServiceSimulator::SetEvening(const std::string& pid, int cycleSeconds, int onlineSeconds,
                                   int roundSeconds) {
    std::lock_guard lock(mutex_);
    eveningPid_ = pid;
    // Cycle and round are kept at 1 or more so that EveningAt never divides by zero, and online
    // time is clamped into 0..cycle.
    eveningCycle_ = std::max(1, cycleSeconds);
    eveningOnline_ = std::clamp(onlineSeconds, 0, eveningCycle_);
    eveningRound_ = std::max(1, roundSeconds);
    eveningStart_ = std::chrono::steady_clock::now();
}

// Example: cycle 3600, online 1800, round 600 give perCycle 3. At 4500 s that is cycles 1 and
// phase 900: online, rounds 3+900/600=4. At 6000 s the phase is 2400: offline, rounds
// 3+1800/600=6. Any leftover partial round never counts. The method reads the evening fields
// without locking; FigureOf holds mutex_ around the call.
TServiceSimulator::EveningState TServiceSimulator::EveningAt(double seconds) const {
    EveningState state;
    if (eveningPid_.empty() || seconds < 0) {
        return state;
    }
    long long elapsed = static_cast<long long>(seconds);
    long long cycles = elapsed / eveningCycle_, phase = elapsed % eveningCycle_;
    int perCycle = eveningOnline_ / eveningRound_;
    state.online = phase < eveningOnline_;
    state.rounds = static_cast<int>(
        cycles * perCycle + std::min<long long>(phase, perCycle * eveningRound_) / eveningRound_);
    state.map = state.rounds;
    return state;
}

std::string TServiceSimulator::FigureOf(const std::string& pid, const Player& player,
                                        const std::string& key, const std::string& fallback) const {
    std::string value = ValueOf(player, key, fallback);
    int rounds = 0;
    {
        std::lock_guard lock(mutex_);
        // Only the evening player's figures grow. An empty eveningPid_ means no evening has been
        // set.
        if (pid != eveningPid_ || eveningPid_.empty()) {
            return value;
        }
        rounds = EveningAt(
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - eveningStart_)
                         .count())
                     .rounds;
    }
    // A round of twenty minutes: 38 points, 14 kills, 9 deaths (K/D 1.6, two points a minute).
    static const std::pair<const char*, long long> kPerRound[] = {
        {"scor", 38}, {"kill", 14}, {"deth", 9}, {"time", 1200}};
    // Only scor, kill, deth and time grow, and every other key passes through unchanged. The
    // fixture value is parsed with atoll, so a non-numeric one counts as 0. Example: scor=1000
    // after 4 rounds gives 1000+4*38=1152.
    for (const auto& [name, gain] : kPerRound) {
        if (key == name) {
            return std::to_string(std::atoll(value.c_str()) + gain * rounds);
        }
    }
    return value;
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
        values.push_back(FigureOf(pid, *player, key, fallback));
    };
    // An info beginning with "mtm-" selects the per-map reply: pid, nick and the 93 map keys.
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
        // known records every key already emitted, so the pass over the fixture below adds only
        // keys outside the scalar and family lists, in file order.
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
            // countrycode, awards and the per-map keys stay out of the long reply even when the
            // fixture has them.
            if (!known.count(key) && key != "countrycode" && key != "awards" &&
                key.rfind("mtm-", 0) != 0 && key.rfind("mwn-", 0) != 0 &&
                key.rfind("mls-", 0) != 0) {
                keys.push_back(key);
                values.push_back(value);
            }
        }
    }
    // Puts the line-type markers first, so the header line starts with "H" and the data line with
    // "D".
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
        // The country code is upper-cased byte by byte; the unsigned char cast keeps toupper
        // defined for Latin-1 bytes.
        for (auto& c : country) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        // The rank column n is always 1, since only the asked-for player is listed.
        lines.push_back(
            Join({"D", "1", pid, ValueOf(*player, "nick", ""), FigureOf(pid, *player, "scor", "0"),
                  FigureOf(pid, *player, "time", "0"), ValueOf(*player, "rank"), country}));
    }
    return Frame('O', lines);
}

std::string TServiceSimulator::SearchReply(const std::string& nick, bool hub) const {
    std::vector<std::string> lines = {"H\tasof", "D\t" + Now(), "H\tn\tpid\tnick\tscore"};
    int n = 0;
    // Matching is a case-insensitive substring search, and an empty nick matches nobody.
    std::string wanted = Lower(nick);
    // Results come in the map's string order of pids, so "10" is listed before "9", and n numbers
    // them from 1.
    for (const auto& [pid, player] : hub ? hubPlayers_ : players_) {
        std::string name = ValueOf(player, "nick", "");
        if (!wanted.empty() && Lower(name).find(wanted) != std::string::npos) {
            // The score here is the fixture value, without any evening rounds.
            lines.push_back(Join({"D", std::to_string(++n), pid, name, ValueOf(player, "scor")}));
        }
    }
    return Frame('O', lines);
}

} // namespace tallvik::tools
