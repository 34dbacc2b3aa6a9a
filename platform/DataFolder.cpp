/*
 * Works out where the settings, the history database and the desktop autostart entry live, from
 * environment variables and from whether the program runs installed, and writes or removes the
 * autostart entry. Environment variables that are not set read as empty, and an empty HOME falls
 * back to the current folder.
 */
#include "platform/DataFolder.h"

#include "platform/AtomicFile.h"
#include "platform/ExecutablePath.h"

#include <cerrno>
#include <cstring>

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
    // An explicit data folder overrides every other rule.
    if (std::string dir = Env("TALLVIK_DATA_DIR"); !dir.empty()) {
        return dir + "/" + file;
    }
    // Beside the program when it runs from its own folder (the build folder, a portable copy);
    // an installed program keeps its files in the user's folders, even where the
    // administrator could write beside it.
    std::string exeDir = ExecutableDir();
    // The executable's folder is used only if this process may write there, as checked with
    // access.
    if (!RunsInstalled() && access(exeDir.c_str(), W_OK) == 0) {
        return exeDir + "/" + file;
    }
    if (std::string config = Env("XDG_CONFIG_HOME"); !config.empty()) {
        return config + "/Tallvik/" + file;
    }
    std::string home = Env("HOME");
    return (home.empty() ? std::string(".") : home) + "/.config/Tallvik/" + file;
}

std::string HistoryFilePath(const std::string& settingsPath) {
    // This is the settings file's folder with its slash. With no slash, rfind gives npos, npos+1
    // wraps to 0, and the name stands alone in the current folder.
    std::string beside = settingsPath.substr(0, settingsPath.rfind('/') + 1) + "History.sqlite";
    // Only the installed program's default settings path moves the history to the data folder. A
    // set data folder, a run that is not installed, or any other settings file keeps the history
    // beside the settings.
    if (!Env("TALLVIK_DATA_DIR").empty() || !RunsInstalled() ||
        settingsPath != SettingsFilePath()) {
        return beside;
    }
    std::string data = Env("XDG_DATA_HOME");
    if (data.empty()) {
        std::string home = Env("HOME");
        data = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return data + "/Tallvik/History.sqlite";
}

std::string AutostartPath() {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty()) {
        std::string home = Env("HOME");
        config = (home.empty() ? std::string(".") : home) + "/.config";
    }
    return config + "/autostart/tallvik.desktop";
}

std::string SetAutostart(const std::string& text) {
    std::string path = AutostartPath();
    if (text.empty()) {
        // Removing an entry that is not there counts as done.
        return unlink(path.c_str()) == 0 || errno == ENOENT ? "" : std::strerror(errno);
    }
    try {
        WriteFileAtomically(path, text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace tallvik::platform
