#pragma once

#include <string>

namespace tallvik::platform {

// Where Players.ini lives: $TALLVIK_DATA_DIR when set; else beside the executable when the
// program runs from its own folder (not installed) and that folder is writable; else
// $XDG_CONFIG_HOME/Tallvik, or ~/.config/Tallvik.
std::string SettingsFilePath();

} // namespace tallvik::platform
