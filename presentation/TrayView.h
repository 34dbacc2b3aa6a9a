#pragma once

// What the tray icon says and offers, without Qt: how many followed players are online (its
// tooltip) and each of them, to show the window on that player.

#include "model/TdmPlayerData.h"

#include <string>
#include <vector>

namespace tallvik {

struct TTrayPlayer {
    std::string pid;
    std::string label; // "Nick – Server", UTF-8
};

struct TTrayView {
    std::string tooltip; // UTF-8
    std::vector<TTrayPlayer> online;
    bool operator==(const TTrayView& other) const;
};

TTrayView BuildTrayView(const TdmPlayerData& data);

// The desktop entry that starts the program hidden in the tray at login (XDG autostart).
std::string AutostartEntry(const std::string& program);
// One argument of a desktop entry's Exec= line: quoted and escaped as desktop entries require
// (a path with a space stays one argument), "%" doubled.
std::string DesktopExecArgument(const std::string& argument);

} // namespace tallvik
