#pragma once

#include <string>
#include <vector>

namespace tallvik {

// "/btnsave" shows the exit-save toggle; it counts only as the very first argument, spelled
// exactly so.
inline bool SaveButtonRequested(const std::vector<std::string>& arguments) {
    return arguments.size() > 1 && arguments[1] == "/btnsave";
}

} // namespace tallvik
