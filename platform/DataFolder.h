#pragma once

#include <string>

namespace tallvik::platform {

// Where Players.ini lives: $TALLVIK_DATA_DIR when set; else beside the executable when that
// folder is writable (portable use); else $XDG_CONFIG_HOME/Tallvik, or ~/.config/Tallvik.
std::string SettingsFilePath();

} // namespace tallvik::platform
