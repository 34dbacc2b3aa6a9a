#pragma once

#include "platform/TWorkerThread.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <string>

namespace tallvik::platform {

// The protocols a redirect may go to: from https only https, from http either. At most
// kMaxRedirects are followed.
const char* RedirectProtocols(const std::string& url);
constexpr long kMaxRedirects = 5;

// The window's one HTTP client, for the server-browser page, the version page and the news:
// plain GET requests with two fixed request headers, cookies kept for the run, no proxy, and
// firm time-outs. The fetches run one after another on the client's worker thread, so the
// window never waits frozen.
class THttpClient {
public:
    struct Options {
        long connectTimeoutMs = 15000;
        long totalTimeoutMs = 60000;
        std::size_t maxBytes = 8u << 20;
        // A server that trickles its answer (below this many bytes a second for that long) is
        // given up, rather than holding a fetch for its whole time-out.
        long lowSpeedBytes = 100;
        long lowSpeedSeconds = 20;
    };
    struct Response {
        long status = 0;   // HTTP status; 0 when no answer came
        std::string body;  // as received
        std::string error; // why the fetch failed; "" when it went through with status 200-299
        bool Ok() const { return error.empty(); }
    };

    THttpClient() : THttpClient(Options{}) {}
    explicit THttpClient(const Options& options);
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // totalTimeoutMs, when above 0, bounds this request more tightly than the options do (what
    // is left of a check's time).
    std::future<Response> Get(std::string url, long totalTimeoutMs = 0);
    // Stops every fetch asked for so far (a closing window).
    void CancelPending() { cancelledUpTo_.store(submitted_.load()); }

    static constexpr const char* kAccept = "text/html, */*";
    static constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";

private:
    Response Fetch(const std::string& url, std::uint64_t ticket, long totalTimeoutMs);

    Options options_;
    void* share_ = nullptr; // the cookies of the run, shared by every request's handle
    std::atomic<std::uint64_t> submitted_{0};
    std::atomic<std::uint64_t> cancelledUpTo_{0};
    TWorkerThread thread_;
};

} // namespace tallvik::platform
