#pragma once

#include "model/TCareer.h"
#include "service/TNetwork.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tallvik {

// The careers of some players, fetched outside the refresh pass: two requests each
// ("getawardsinfo.aspx", "getunlocksinfo.aspx") on the player's own network, with its headers
// and the pass's limits (at most maxPerHost at once to one host, the same time-outs).
class TCareerFetch {
public:
    struct Player {
        std::string pid;
        TNetwork network;
    };
    struct Result {
        std::string pid;
        std::optional<TCareer> career; // nothing when it could not be fetched or read
        std::string problem;           // then why (UTF-8)
    };
    explicit TCareerFetch(long maxPerHost) : maxPerHost_(maxPerHost) {}
    // Every player's career, in the order given; fetched is set to now.
    std::vector<Result> Fetch(const std::vector<Player>& players, std::int64_t now);
    // From any thread: the fetch still running ends, its players failed as cancelled.
    void Cancel();

    static std::string AwardsUrl(const TNetwork& network, const std::string& pid);
    static std::string UnlocksUrl(const TNetwork& network, const std::string& pid);

private:
    long maxPerHost_;
    std::mutex mutex_; // guards active_: the fetch a Cancel reaches
    bool cancelled_ = false;
    void* active_ = nullptr;
};

} // namespace tallvik
