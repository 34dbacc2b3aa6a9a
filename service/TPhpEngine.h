#pragma once

#include <string>
#include <string_view>

struct tallvik_php_api;

namespace tallvik {

// The PHP engine embedded in the process, reached through its binding module. One engine per
// process: it starts with the first instance and stops when that instance is destroyed.
class TPhpEngine {
public:
    struct Options {
        std::string phpLibrary;    // the engine library itself (libphp)
        std::string moduleLibrary; // the binding module beside the executable
        long connectTimeoutMs = 15000;
        long totalTimeoutMs = 60000;
    };

    explicit TPhpEngine(const Options& options);
    ~TPhpEngine();
    TPhpEngine(const TPhpEngine&) = delete;
    TPhpEngine& operator=(const TPhpEngine&) = delete;

    bool Running() const { return api_ != nullptr; }
    // Why the engine is not running, e.g. "/usr/lib/libphp8.2.so not found".
    const std::string& Error() const { return error_; }
    // Runs a script from memory and returns every byte it wrote; empty when not running.
    std::string Run(std::string_view script);

    static Options DefaultOptions();

private:
    const tallvik_php_api* api_ = nullptr;
    std::string error_;
};

} // namespace tallvik
