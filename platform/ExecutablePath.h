#pragma once

#include <string>

namespace tallvik::platform {

// The folder of the running program's executable, without a trailing slash.
std::string ExecutableDir();

// The engine module: beside the executable (the build folder, an unpacked portable folder),
// else where an install puts it relative to the executable (../lib/tallvik).
std::string EngineModulePath();
// True when the program runs from an install (its engine module is not beside it).
bool RunsInstalled();

} // namespace tallvik::platform
