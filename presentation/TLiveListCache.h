#pragma once

#include "model/TLocale.h"
#include "service/TServerList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallvik {

// The live server list as last fetched, by the online check or the server window: one fetch
// serves both. A failed fetch keeps the last list; so does a partial one, unless there is none
// yet (then the part is better than nothing, and said to be a part).
class TLiveListCache {
public:
    // Takes a fetch's result (nothing: it failed) at that time (UTC seconds). True when the
    // kept list changed.
    bool Take(const std::optional<TLiveList>& list, std::int64_t now);
    bool Has() const { return fetched_ > 0; }
    const std::vector<TLiveServer>& Servers() const { return servers_; }
    bool Complete() const { return complete_; }
    std::int64_t Fetched() const { return fetched_; }
    // The last fetch did not bring a whole list (the kept one is older, or a part).
    bool LastFailed() const { return lastFailed_; }
    // Young enough to show without fetching again.
    bool FreshFor(std::int64_t now, int seconds) const;
    // What the window says of the list: "Hentet 12:30"; with "Den siste hentingen mislyktes;
    // listen er 7 minutter gammel." after a failure, or "Bare en del av listen kom." for a
    // part. UTF-8.
    std::string StatusText(std::int64_t now, const TLocale& locale) const;

private:
    std::vector<TLiveServer> servers_;
    bool complete_ = false;
    std::int64_t fetched_ = 0;
    bool lastFailed_ = false;
};

} // namespace tallvik
