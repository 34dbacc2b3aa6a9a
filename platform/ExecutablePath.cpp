/*
 * Finds the executable's folder through the Linux /proc/self/exe link. Whether the engine module
 * sits beside the executable decides whether the program counts as installed, and that in turn
 * picks the path of the engine module.
 */
#include "platform/ExecutablePath.h"

#include <filesystem>
#include <system_error>

namespace tallvik::platform {

namespace {

std::string ModuleBesideExecutable() {
    return ExecutableDir() + "/" + TALLVIK_ENGINE_MODULE;
}

} // namespace

std::string ExecutableDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // Without a readable /proc link, the current folder is used.
        return ".";
    }
    return exe.parent_path().string();
}

bool RunsInstalled() {
    std::error_code error;
    // A check that fails with an error counts as absent, so the program is then taken as
    // installed.
    return !std::filesystem::exists(ModuleBesideExecutable(), error);
}

std::string EngineModulePath() {
    if (!RunsInstalled()) {
        return ModuleBesideExecutable();
    }
    // lexically_normal folds the relative step: /usr/bin joined with ../lib/tallvik becomes
    // /usr/lib/tallvik.
    return (std::filesystem::path(ExecutableDir()) / TALLVIK_ENGINE_MODULE_FROM_BIN /
            TALLVIK_ENGINE_MODULE)
        .lexically_normal()
        .string();
}

} // namespace tallvik::platform
