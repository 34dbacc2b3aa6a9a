#pragma once

#include <string>

namespace tallvik::platform {

// Loads a shared library for the life of the process (it is never unloaded). Null when it
// cannot be loaded. Global: its symbols serve libraries loaded after it.
void* LoadSharedLibrary(const std::string& path, bool global);
// A symbol of a loaded library; null when absent.
void* FindSymbol(void* library, const char* name);

} // namespace tallvik::platform
