#include "platform/DataFolder.h"

#include "platform/ExecutablePath.h"

#include <cstdlib>
#include <unistd.h>

namespace tallvik::platform {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string SettingsFilePath() {
    const std::string file = "Players.ini";
    if (std::string dir = Env("TALLVIK_DATA_DIR"); !dir.empty()) {
        return dir + "/" + file;
    }
    // Beside the program when it runs from its own folder (the build folder, a portable copy);
    // an installed program keeps its files in the user's folders, even where the
    // administrator could write beside it.
    std::string exeDir = ExecutableDir();
    if (!RunsInstalled() && access(exeDir.c_str(), W_OK) == 0) {
        return exeDir + "/" + file;
    }
    if (std::string config = Env("XDG_CONFIG_HOME"); !config.empty()) {
        return config + "/Tallvik/" + file;
    }
    std::string home = Env("HOME");
    return (home.empty() ? std::string(".") : home) + "/.config/Tallvik/" + file;
}

} // namespace tallvik::platform
