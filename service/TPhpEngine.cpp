#include "service/TPhpEngine.h"

#include "platform/ExecutablePath.h"
#include "service/php/TallvikPhp.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace tallvik {

namespace {

bool g_engineInUse = false;

extern "C" void AppendToString(void* context, const char* bytes, std::size_t length) {
    static_cast<std::string*>(context)->append(bytes, length);
}

} // namespace

TPhpEngine::Options TPhpEngine::DefaultOptions() {
    Options options;
    const char* php = std::getenv("TALLVIK_PHP_LIBRARY");
    options.phpLibrary = php != nullptr && *php != '\0' ? php : TALLVIK_DEFAULT_PHP_LIBRARY;
    options.moduleLibrary = platform::ExecutableDir() + "/" + TALLVIK_PHP_MODULE_NAME;
    return options;
}

TPhpEngine::TPhpEngine(const Options& options) {
    if (g_engineInUse) {
        error_ = "The PHP engine is already running in this process";
        return;
    }
    // The engine library first, so its absence is named rather than the module's.
    if (dlopen(options.phpLibrary.c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        error_ = options.phpLibrary + " not found";
        return;
    }
    void* module = dlopen(options.moduleLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        error_ = options.moduleLibrary + " not found";
        return;
    }
    auto getApi = reinterpret_cast<tallvik_php_get_api_fn>(dlsym(module, TALLVIK_PHP_API_SYMBOL));
    const tallvik_php_api* api = getApi ? getApi() : nullptr;
    if (api == nullptr || api->start() != 0) {
        error_ = "The PHP engine in " + options.phpLibrary + " could not be started";
        return;
    }
    api->set_timeouts(options.connectTimeoutMs, options.totalTimeoutMs);
    api_ = api;
    g_engineInUse = true;
    // The libraries stay loaded for the life of the process: the engine cannot be unloaded
    // safely once it has run.
}

TPhpEngine::~TPhpEngine() {
    if (api_ != nullptr) {
        api_->stop();
        g_engineInUse = false;
    }
}

std::string TPhpEngine::Run(std::string_view script) {
    std::string output;
    if (api_ != nullptr) {
        api_->run(script.data(), script.size(), AppendToString, &output);
    }
    return output;
}

} // namespace tallvik
