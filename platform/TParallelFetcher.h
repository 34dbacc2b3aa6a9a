#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tallvik::platform {

// Many GET requests at once over libcurl's multi interface: connections kept alive and reused,
// at most maxPerHost in flight to one host (volunteer-run services stay unburdened). The rest
// wait in the fetcher's own queue, so a request's time-outs count from when it starts. A request
// that fails to connect or gets a 5xx status is tried once more, after retryDelayMs; any other
// failure is final. The error texts are libcurl's own, as the engine's reader gives them.
class TParallelFetcher {
public:
    struct Options {
        long maxPerHost = 8;
        long connectTimeoutMs = 15000;
        long totalTimeoutMs = 60000;
        std::size_t maxBytes = 4u << 20;
        long retryDelayMs = 1000;
    };
    struct Request {
        std::string url;
        std::vector<std::string> headers; // "Name: value"
    };
    struct Result {
        std::string body;
        std::string error; // "" when the reply came whole with a 2xx status
        int attempts = 0;
    };

    explicit TParallelFetcher(Options options) : options_(options) {}
    // Every request's result, in the order given; returns early, the unfinished ones failed as
    // "cancelled", once Cancel was called.
    std::vector<Result> FetchAll(const std::vector<Request>& requests);
    // From any thread.
    void Cancel() { cancelled_ = true; }

private:
    Options options_;
    std::atomic<bool> cancelled_{false};
};

} // namespace tallvik::platform
