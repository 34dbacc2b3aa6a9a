#include "presentation/TPresenceLog.h"

namespace tallvik {

namespace {

// The last line of the maps seen.
std::string LastMap(const std::string& maps) {
    std::size_t cut = maps.rfind('\n');
    return cut == std::string::npos ? maps : maps.substr(cut + 1);
}

} // namespace

TPresenceLog::Changes TPresenceLog::Observe(const std::vector<Sighting>& sightings,
                                            std::int64_t now, std::int64_t intervalSeconds) {
    Changes changes;
    for (const Sighting& sighting : sightings) {
        // A sighting follows the player's last one when it comes within two and a half
        // intervals (a tick skipped while a pass runs, a check that could not read the list);
        // after a longer gap, or a clock set back, what happened in between is not known.
        auto found = known_.find(sighting.pid);
        const Known* was = nullptr;
        if (found != known_.end() && found->second.network == sighting.network &&
            now >= found->second.checked &&
            now - found->second.checked <= intervalSeconds * 5 / 2) {
            was = &found->second;
        }
        Known now_{sighting.network, sighting.online, now, {}};
        bool wasOnline = was != nullptr && was->online;
        if (sighting.online) {
            THistory::Presence spell;
            if (wasOnline && was->spell.address == sighting.address &&
                was->spell.server == sighting.server) {
                spell = was->spell;
                spell.last = now;
                if (!sighting.map.empty() && LastMap(spell.maps) != sighting.map) {
                    spell.maps += (spell.maps.empty() ? "" : "\n") + sighting.map;
                }
            } else {
                if (wasOnline) {
                    // Moved to another server: that spell ends here, the next begins at once.
                    THistory::Presence left = was->spell;
                    left.gone = now;
                    changes.write.push_back({sighting.pid, sighting.network, left});
                    spell.before = left.last;
                } else if (was != nullptr) {
                    spell.before = was->checked;
                    changes.cameOnline.push_back(sighting.pid);
                }
                spell.seen = now;
                spell.last = now;
                spell.interval = intervalSeconds;
                spell.address = sighting.address;
                spell.server = sighting.server;
                spell.maps = sighting.map;
            }
            changes.write.push_back({sighting.pid, sighting.network, spell});
            now_.spell = std::move(spell);
        } else if (wasOnline) {
            THistory::Presence left = was->spell;
            left.gone = now;
            changes.write.push_back({sighting.pid, sighting.network, left});
            changes.ended.push_back({sighting.pid, sighting.network, left});
        }
        known_[sighting.pid] = std::move(now_);
    }
    return changes;
}

const THistory::Presence* TPresenceLog::OpenSpell(const std::string& pid) const {
    auto found = known_.find(pid);
    if (found == known_.end() || !found->second.online) {
        return nullptr;
    }
    return &found->second.spell;
}

} // namespace tallvik
