/*
 * Starts the embedded PHP engine through the binding module's API table and runs scripts with C
 * callbacks that append the output, serve prefetched replies and ask whether to stop. A failed
 * step leaves error_ set and api_ null, so SetLimits, SetPrefetched and Run then do nothing, and
 * Run returns empty output. A process-wide flag keeps a second instance from starting while one
 * runs. Only the creating thread may run scripts or stop the engine.
 */
#include "service/TPhpEngine.h"

#include "model/TallvikError.h"
#include "platform/DynamicLibrary.h"
#include "platform/ExecutablePath.h"
#include "service/php/TallvikPhp.h"

#include <cassert>
#include <cstdlib>

namespace tallvik {

namespace {

// Set only after a successful start and cleared when that engine stops; an instance that failed to
// start never touches it.
bool g_engineInUse = false;

extern "C" void AppendToString(void* context, const char* bytes, std::size_t length) {
    static_cast<std::string*>(context)->append(bytes, length);
}

// Exact string match, and the first entry wins. The pointers handed back point into the vector set
// by SetPrefetched, and the body's length is passed because the body may hold any bytes. 0 means
// no reply for that address.
extern "C" int LookUpPrefetched(void* context, const char* url, const char** body,
                                std::size_t* length, const char** error) {
    const auto* replies = static_cast<const TPhpEngine::PrefetchedReplies*>(context);
    for (const auto& [address, reply] : *replies) {
        if (address == url) {
            *body = reply.body.data();
            *length = reply.body.size();
            *error = reply.error.c_str();
            return 1;
        }
    }
    return 0;
}

extern "C" int AskCancel(void* context) {
    return (*static_cast<const TPhpEngine::CancelCheck*>(context))() ? 1 : 0;
}

} // namespace

TPhpEngine::Options TPhpEngine::DefaultOptions() {
    Options options;
    const char* php = std::getenv("TALLVIK_PHP_LIBRARY");
    // An empty variable counts as unset.
    options.phpLibrary = php != nullptr && *php != '\0' ? php : TALLVIK_DEFAULT_PHP_LIBRARY;
    options.moduleLibrary = platform::EngineModulePath();
    return options;
}

TPhpEngine::TPhpEngine(const Options& options) : owner_(std::this_thread::get_id()) {
    if (g_engineInUse) {
        error_ = "The PHP engine is already running in this process";
        return;
    }
    // The engine library first, so its absence is named rather than the module's. The
    // libraries stay loaded for the life of the process: the engine cannot be unloaded safely
    // once it has run.
    if (platform::LoadSharedLibrary(options.phpLibrary, true) == nullptr) {
        error_ = options.phpLibrary + " not found";
        return;
    }
    void* module = platform::LoadSharedLibrary(options.moduleLibrary, false);
    if (module == nullptr) {
        error_ = options.moduleLibrary + " not found";
        return;
    }
    auto getApi = reinterpret_cast<tallvik_php_get_api_fn>(
        platform::FindSymbol(module, TALLVIK_PHP_API_SYMBOL));
    // A module without the symbol leaves getApi null and is reported like an engine that would not
    // start.
    const tallvik_php_api* api = getApi ? getApi() : nullptr;
    if (api == nullptr || api->start() != 0) {
        error_ = "The PHP engine in " + options.phpLibrary + " could not be started";
        return;
    }
    api_ = api;
    // The limits from the constructor's options are in force until a client sets its own, as
    // TPHPData does before each script.
    SetLimits(options);
    g_engineInUse = true;
}

void TPhpEngine::SetLimits(const Options& options) {
    if (api_ != nullptr) {
        tallvik_php_limits limits{options.connectTimeoutMs, options.totalTimeoutMs,
                                  options.maxReplyBytes};
        api_->set_limits(&limits);
        std::vector<const char*> lines;
        for (const std::string& header : options.headers) {
            lines.push_back(header.c_str());
        }
        api_->set_headers(lines.data(), lines.size());
    }
}

TPhpEngine::~TPhpEngine() {
    if (api_ != nullptr) {
        assert(std::this_thread::get_id() == owner_);
        api_->stop();
        g_engineInUse = false;
    }
}

void TPhpEngine::SetPrefetched(const PrefetchedReplies* replies) {
    prefetched_ = replies;
    if (api_ != nullptr) {
        api_->set_reply_source(replies != nullptr ? LookUpPrefetched : nullptr,
                               const_cast<PrefetchedReplies*>(replies));
    }
}

TPhpEngine::Result TPhpEngine::Run(std::string_view script, const CancelCheck& cancel) {
    assert(std::this_thread::get_id() == owner_ && "the engine runs on its own thread only");
    // This check stays in builds where assert is compiled out, so a call from the wrong thread
    // throws instead of running.
    if (std::this_thread::get_id() != owner_) {
        throw TallvikError("The PHP engine was called from a thread other than its own");
    }
    Result result;
    if (api_ != nullptr) {
        api_->run(script.data(), script.size(), AppendToString, &result.output,
                  cancel ? AskCancel : nullptr, const_cast<CancelCheck*>(&cancel));
        result.fetchError = api_->fetch_error();
    }
    return result;
}

} // namespace tallvik
