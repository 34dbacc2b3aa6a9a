#pragma once

// Where the game login's password is kept right now, as the setup says it. Without Qt.

#include "storage/TSettingsFile.h"

#include <string>

namespace tallvik {

// UTF-8: in the desktop's secret store, in Players.ini (and whether it moves to the store at
// the exit save), or that none is kept.
std::string PasswordPlaceText(const TSettings& settings);

} // namespace tallvik
