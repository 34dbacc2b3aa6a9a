#pragma once

#include <string>
#include <string_view>

namespace tallvik {

// The window captions of the start-up: up to date, or a newer version published.
std::string UpToDateCaption(std::string_view ownVersion);
std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion);

} // namespace tallvik
