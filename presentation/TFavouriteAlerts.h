#pragma once

#include "service/TServerList.h"

#include <set>
#include <string>
#include <vector>

namespace tallvik {

// When to tell the user that a favourite server has filled up: its players reached the
// setting's number since the list before. The first list only learns where the servers stand
// (as the friends' alerts do); a server is told again only after it dropped below.
class TFavouriteAlerts {
public:
    struct Alert {
        std::string address;
        std::string text; // "Favorittserveren <name> har nå 24 spillere", 8-bit text
    };
    // threshold 0: no alerts (and nothing learnt, so turning them on later starts afresh).
    // A list that came only in part (complete false) tells nothing of the servers it lacks:
    // what was known of them stays.
    std::vector<Alert> Update(const std::vector<TLiveServer>& servers,
                              const std::vector<std::string>& favourites, int threshold,
                              bool complete = true);

private:
    bool first_ = true;
    std::set<std::string> reached_;
};

} // namespace tallvik
