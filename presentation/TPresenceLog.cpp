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
    // A check follows the one before when it comes within two and a half intervals (one tick
    // may be skipped while a pass runs); after a longer gap, or a clock set back, what
    // happened in between is not known.
    bool follows = checked_ && now >= lastCheck_ && now - lastCheck_ <= intervalSeconds * 5 / 2;
    for (const Sighting& sighting : sightings) {
        auto found = known_.find(sighting.pid);
        const Known* was = nullptr;
        if (follows && found != known_.end() && found->second.checked == lastCheck_ &&
            found->second.network == sighting.network) {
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
    lastCheck_ = now;
    checked_ = true;
    return changes;
}

const THistory::Presence* TPresenceLog::OpenSpell(const std::string& pid) const {
    auto found = known_.find(pid);
    if (found == known_.end() || !found->second.online || found->second.checked != lastCheck_) {
        return nullptr;
    }
    return &found->second.spell;
}

} // namespace tallvik
