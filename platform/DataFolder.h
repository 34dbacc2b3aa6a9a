#pragma once

#include <string>

namespace tallvik::platform {

// Where Players.ini lives: $TALLVIK_DATA_DIR when set; else beside the executable when the
// program runs from its own folder (not installed) and that folder is writable; else
// $XDG_CONFIG_HOME/Tallvik, or ~/.config/Tallvik.
std::string SettingsFilePath();

// The desktop's autostart entry of the program: $XDG_CONFIG_HOME/autostart/tallvik.desktop, or
// ~/.config/autostart/tallvik.desktop.
std::string AutostartPath();
// Writes the entry (atomically, the folder made when missing), or removes it with text empty.
// "" when done, else the system's reason.
std::string SetAutostart(const std::string& text);

} // namespace tallvik::platform
