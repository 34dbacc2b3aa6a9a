#pragma once

#include <string>
#include <vector>

namespace tallvik {

// "/btnsave" shows the exit-save toggle; it counts only as the very first argument, spelled
// exactly so.
inline bool SaveButtonRequested(const std::vector<std::string>& arguments) {
    return arguments.size() > 1 && arguments[1] == "/btnsave";
}

// "/tray" (anywhere): started by the desktop at login, the window stays hidden in the tray.
inline bool StartHiddenRequested(const std::vector<std::string>& arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "/tray") {
            return true;
        }
    }
    return false;
}

} // namespace tallvik
