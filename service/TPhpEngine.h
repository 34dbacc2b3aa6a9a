#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct tallvik_php_api;

namespace tallvik {

// The PHP engine embedded in the process, reached through its binding module. One engine per
// process: it starts with the first instance and stops when that instance is destroyed. The
// thread that creates it owns it: every script runs there and it is stopped there.
class TPhpEngine {
public:
    struct Options {
        std::string phpLibrary;    // the engine library itself (libphp)
        std::string moduleLibrary; // the binding module beside the executable
        long connectTimeoutMs = 15000;
        long totalTimeoutMs = 60000;
        std::size_t maxReplyBytes = 4u << 20; // far above any real reply
        std::vector<std::string> headers;     // "Name: value" lines every fetch sends
    };
    // What one script wrote, and why its last fetch failed ("" when none did).
    struct Result {
        std::string output;
        std::string fetchError;
    };
    // Asked while a fetch runs; true stops it.
    using CancelCheck = std::function<bool()>;

    explicit TPhpEngine(const Options& options);
    ~TPhpEngine();
    TPhpEngine(const TPhpEngine&) = delete;
    TPhpEngine& operator=(const TPhpEngine&) = delete;

    bool Running() const { return api_ != nullptr; }
    // Why the engine is not running, e.g. "/usr/lib/libphp8.2.so not found".
    const std::string& Error() const { return error_; }
    // The limits and headers of the next fetches (each client of the engine has its own);
    // owning thread.
    void SetLimits(const Options& options);
    // Runs a script from memory on the owning thread; the output is empty when the engine is
    // not running. Called from another thread it is a programming error.
    Result Run(std::string_view script, const CancelCheck& cancel = {});
    // Replies fetched beforehand, by URL, which the scripts read instead of the network while
    // set (null: the network alone); a reply with an error fails its fetch with that reason.
    struct Prefetched {
        std::string body;
        std::string error;
    };
    using PrefetchedReplies = std::vector<std::pair<std::string, Prefetched>>;
    void SetPrefetched(const PrefetchedReplies* replies);

    static Options DefaultOptions();

private:
    const tallvik_php_api* api_ = nullptr;
    std::string error_;
    std::thread::id owner_;
    const PrefetchedReplies* prefetched_ = nullptr;
};

} // namespace tallvik
