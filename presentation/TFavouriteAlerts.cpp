/*
 * Update compares each server list with the set of favourite addresses that were at or above the
 * threshold last time, reached_. It alerts only on addresses newly in that set, and not on the
 * first call.
 */
#include "presentation/TFavouriteAlerts.h"

#include "model/Latin1.h"
#include "model/Translate.h"

#include <algorithm>

namespace tallvik {

std::vector<TFavouriteAlerts::Alert>
TFavouriteAlerts::Update(const std::vector<TLiveServer>& servers,
                         const std::vector<std::string>& favourites, int threshold, bool complete) {
    std::vector<Alert> alerts;
    if (threshold <= 0) {
        first_ = true;
        reached_.clear();
        return alerts;
    }
    std::set<std::string> reached;
    // For a partial list, servers it lacks keep their old state, while servers it contains are
    // decided afresh below.
    if (!complete) {
        reached = reached_;
        for (const TLiveServer& server : servers) {
            reached.erase(server.Address()); // seen: decided below from what it has now
        }
    }
    for (const TLiveServer& server : servers) {
        std::string address = server.Address();
        // The test is "<", so a server with exactly threshold players counts as reached. A server
        // that drops below leaves the set and alerts again when it climbs back.
        if (server.playerCount < threshold ||
            std::find(favourites.begin(), favourites.end(), address) == favourites.end()) {
            continue;
        }
        reached.insert(address);
        if (!first_ && reached_.count(address) == 0) {
            alerts.push_back(
                {address, Fill(Utf8ToLatin1(Tr("TFavouriteAlerts",
                                               "Favorittserveren %1 har nå %2 spillere")),
                               {server.name, std::to_string(server.playerCount)})});
        }
    }
    reached_ = std::move(reached);
    first_ = false;
    return alerts;
}

} // namespace tallvik
