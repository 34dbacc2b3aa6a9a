#pragma once

#include <string>

namespace tallvik {

// The program without its window, for scripts: "tallvik --report" prints the followed players
// as the grid shows them, optionally refreshed first and saved; "--history" and "--career" print
// one player's, "--servers" the live server list. No display is needed.
class TCommandLine {
public:
    // True when the arguments ask for the command line (any "--" option, "-h" or "-v"); the
    // window's own start argument "/btnsave" is not one.
    static bool Wanted(int argc, char** argv);
    // Exit status: 0 when every player was fetched (or none was asked for), 1 when some failed
    // or the file could not be read or saved, 2 for bad arguments.
    static int Run(int argc, char** argv);

private:
    // "tallvik --history PID": the player's snapshots from the history beside that Players.ini.
    static int History(const std::string& pid, const std::string& since, const std::string& format,
                       std::string path);
    // "tallvik --career PID": the player's rank, next rank, awards and unlocks, fetched now.
    static int Career(const std::string& pid, const std::string& format, std::string path);
    // "tallvik --servers": the live server list with the followed players on each server.
    static int Servers(const std::string& filter, bool friends, const std::string& format,
                       std::string path);
};

} // namespace tallvik
