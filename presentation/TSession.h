#pragma once

#include "model/TdmPlayerData.h"
#include "storage/THistory.h"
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
    // Every refresh remembered; off (with its reason) when the database cannot be used.
    std::unique_ptr<THistory> history;

    // Opens the history beside the settings file. A player the history has not seen yet gets
    // the figures Players.ini kept as its first snapshot, dated by the file's time.
    void OpenHistory();
    // Every player not refreshed in this run shows the figures of its last snapshot, where the
    // history has one (Players.ini keeps only a few of them).
    void ShowLastSnapshots();
    // Remembers the record's figures now, when history is on.
    void Remember(const TPlayer& player) const;
    bool HistoryOn() const { return history && history->Available(); }
    std::string NetworkOf(const TPlayer& player) const {
        return player.Network.empty() ? settings.Network : player.Network;
    }

    // Both the list and the file it came from: the actions that change the list need them.
    bool Ready() const { return data != nullptr && settingsFile != nullptr; }
    TPlayer* Find(const std::string& pid) const { return data ? data->FindPlayer(pid) : nullptr; }
};

} // namespace tallvik
