#pragma once

#include "model/TdmPlayerData.h"
#include "storage/TSettingsFile.h"

#include <memory>
#include <string>
#include <vector>

namespace tallvik {

// What the window holds for the whole run: the player list, the settings file it was read from
// and the settings. Without a settings file (it could not be read) nothing is ever saved.
struct TSession {
    std::unique_ptr<TdmPlayerData> data;
    std::unique_ptr<TSettingsFile> settingsFile;
    TSettings settings;
    std::string ownVersion; // the running program's major.minor, once the start-up checked it
    bool saveOnExit = true; // the exit-save toggle
    std::vector<std::string> mapPacks;

    // Both the list and the file it came from: the actions that change the list need them.
    bool Ready() const { return data != nullptr && settingsFile != nullptr; }
    TPlayer* Find(const std::string& pid) const { return data ? data->FindPlayer(pid) : nullptr; }
};

} // namespace tallvik
