#pragma once

#include "storage/THistory.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tallvik {

// What the online checks of this run saw of each followed player, turned into spells of
// presence for the history: a spell begins when a player is seen online on a server, moves on
// while the player stays there (the maps seen gathered), and ends at the first check that sees
// the player offline or on another server. What the program did not see stays unknown: a
// player online at the run's first check has no known start, and a spell still open when the
// program stops has no end. So does a sighting long after the player's last one (the computer
// slept) or before it (the clock was set back): the spell open then ends unknown and a new one
// begins. A player the check could not read is not named: nothing changes for that player.
class TPresenceLog {
public:
    struct Sighting {
        std::string pid;
        std::string network;
        bool online = false;
        std::string address, server, map; // where, when online (8-bit text)
    };
    struct Spell {
        std::string pid;
        std::string network;
        THistory::Presence presence;
    };
    struct Changes {
        std::vector<Spell> write; // spells begun, moved on or ended, to be kept
        // Players the check before saw offline, online now (not those online when the program
        // first looked: when they came is not known).
        std::vector<std::string> cameOnline;
        std::vector<Spell> ended; // spells that ended offline at this check
    };

    // One check's sightings at a time (UTC seconds) with the check's interval (seconds).
    // Players the check does not name keep their spells open, to go on at the next sighting.
    Changes Observe(const std::vector<Sighting>& sightings, std::int64_t now,
                    std::int64_t intervalSeconds);
    // The spell a player was last seen in; null when last seen offline, or never.
    const THistory::Presence* OpenSpell(const std::string& pid) const;

private:
    struct Known {
        std::string network;
        bool online = false;
        std::int64_t checked = 0; // the check that saw this
        THistory::Presence spell; // while online
    };
    std::map<std::string, Known> known_;
};

} // namespace tallvik
