#pragma once

#include <string>

namespace tallvik::platform {

// Where Players.ini lives: $TALLVIK_DATA_DIR when set; else beside the executable when the
// program runs from its own folder (not installed) and that folder is writable; else
// $XDG_CONFIG_HOME/Tallvik, or ~/.config/Tallvik.
std::string SettingsFilePath();

// Where the history database of that Players.ini lives. Beside it, except for an installed
// program's own Players.ini (no TALLVIK_DATA_DIR): the history is data, not configuration, and
// goes to $XDG_DATA_HOME/Tallvik (or ~/.local/share/Tallvik).
std::string HistoryFilePath(const std::string& settingsPath);

// The desktop's autostart entry of the program: $XDG_CONFIG_HOME/autostart/tallvik.desktop, or
// ~/.config/autostart/tallvik.desktop.
std::string AutostartPath();
// Writes the entry (atomically, the folder made when missing), or removes it with text empty.
// "" when done, else the system's reason.
std::string SetAutostart(const std::string& text);

} // namespace tallvik::platform
