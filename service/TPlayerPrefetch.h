#pragma once

#include "platform/TParallelFetcher.h"
#include "service/TPHPData.h"

#include <memory>
#include <string>
#include <vector>

namespace tallvik {

// A refresh of many players with the network's latency paid once: every player's three replies
// are fetched at once beforehand (at most so many in flight per host), then each player's
// scripts read theirs from memory, in the order and with the filling of a refresh one by one.
class TPlayerPrefetch {
public:
    struct Player {
        std::string pid;
        TPHPData* client = nullptr; // the player's network
    };

    explicit TPlayerPrefetch(long maxPerHost);

    // Fetches every player's replies; run it off the window's thread. Cancel stops it at once.
    void Fetch(const std::vector<Player>& players);
    void Cancel() { fetcher_->Cancel(); }
    // The replies fetched for the player, for TPHPData::PlayerRepliesFrom; empty when the
    // player was not fetched.
    TPhpEngine::PrefetchedReplies RepliesOf(const std::string& pid) const;

private:
    std::unique_ptr<platform::TParallelFetcher> fetcher_;
    std::vector<std::pair<std::string, TPhpEngine::PrefetchedReplies>> replies_;
};

} // namespace tallvik
