#pragma once

#include <string>
#include <vector>

namespace tallvik::platform {

// Where Battlefield 2 is installed, as the registry says: on Windows its own keys, read only;
// on Linux the same keys in the Wine prefix's registry file ($WINEPREFIX, default ~/.wine,
// file system.reg), the path turned into one through the prefix's drive folders.
struct TGameInstall {
    bool found = false;
    std::string exe;         // the game's executable
    std::string folder;      // its folder, the working folder of the game
    bool expansion = false;  // Special Forces is installed
    std::string whereLooked; // for the message when it is not found
};

TGameInstall FindGame();
// The same from a Wine prefix's registry text (the tests use fixture prefixes).
TGameInstall FindGameInWinePrefix(const std::string& prefix);

// Starts the game with its arguments in its folder, without waiting: on Linux through wine (or
// the program in $TALLVIK_WINE). False when it could not be started.
bool StartGame(const TGameInstall& game, const std::vector<std::string>& arguments);

} // namespace tallvik::platform
