#pragma once

#include <string>
#include <vector>

namespace tallvik {

// Why an own server's address and header lines (Latin-1, as typed) cannot be used, one text for
// the user (UTF-8) each; empty when they can. The setup keeps an empty address (no own server
// yet), while the welcome dialog, where the own server was just chosen, needs one.
enum class CustomAddress { Optional, Required };
std::vector<std::string> CustomNetworkProblems(const std::string& address,
                                               const std::string& headers, CustomAddress need);

} // namespace tallvik
