#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// The statistics networks as Players.ini names them, in the order the dialogs offer them; the
// first is the default, also for files that name none.
std::vector<std::string> NetworkNames();
// A stored name in any letter case as its network; anything else is the default network, so a
// file written by a later version still reads.
std::string NormalNetworkName(std::string_view name);

} // namespace tallvik
