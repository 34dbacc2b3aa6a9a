// The career replies: the awards (one row per badge level) and the unlocks.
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

} // namespace tallvik::tools
