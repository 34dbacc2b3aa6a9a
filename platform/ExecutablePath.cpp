#include "platform/ExecutablePath.h"

#include <filesystem>
#include <system_error>

namespace tallvik::platform {

std::string ExecutableDir() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return ".";
    }
    return exe.parent_path().string();
}

} // namespace tallvik::platform
