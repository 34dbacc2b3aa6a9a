#pragma once

#include <string>

namespace tallvik {

// The command line's sessions and week, read from the history beside a Players.ini:
// "tallvik --sessions PID" lists the player's play sessions, newest first; "tallvik --week"
// ranks the followed players by the last seven days. Exit status 0, 1 when the file or the
// history cannot be read, 2 for bad arguments.
class TSessionCommands {
public:
    static int Sessions(const std::string& pid, const std::string& since, const std::string& format,
                        std::string path);
    static int Week(const std::string& format, std::string path);
};

} // namespace tallvik
