#pragma once

#include <string>

namespace tallvik::platform {

// The folder of the running program's executable, without a trailing slash.
std::string ExecutableDir();

} // namespace tallvik::platform
