#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tallvik {

// One award a player holds, as the statistics service tells it: a badge (its level 1 to 3 is
// basic, veteran, expert), a medal (its level counts how often it was won) or a ribbon.
struct TAward {
    std::string id; // the reference tables' code: 1xxxxxx badge, 2xxxxxx medal, 3xxxxxx ribbon
    int level = 0;
    std::int64_t when = 0;  // Unix time it was last won (0: not told)
    std::int64_t first = 0; // Unix time it was first won (0: not told)
};

// One unlock of the game's weapons: available to the player, and chosen ("s") or not.
struct TUnlock {
    std::string id;
    bool chosen = false;
};

// What the service tells of a player's career beyond the figures: the awards and the unlocks.
struct TCareer {
    std::vector<TAward> awards;
    // The unlocks reply's two counts: "enlisted" is how many unlocks the player has earned and
    // not chosen yet (the open statistics services count so); "officer" is sent as 0.
    int enlisted = 0;
    int officer = 0;
    std::vector<TUnlock> unlocks;
    std::int64_t fetched = 0; // when it was fetched (UTC seconds)

    const TAward* Find(const std::string& id) const {
        for (const TAward& award : awards) {
            if (award.id == id) {
                return &award;
            }
        }
        return nullptr;
    }
};

} // namespace tallvik
