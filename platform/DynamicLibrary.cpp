/*
 * Thin wrappers over the platform's library loader and symbol lookup: LoadLibraryA and
 * GetProcAddress on Windows, dlopen and dlsym elsewhere.
 */
#include "platform/DynamicLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace tallvik::platform {

void* LoadSharedLibrary(const std::string& path, bool global) {
#ifdef _WIN32
    (void)global;
    return reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
#else
    // RTLD_NOW resolves every symbol at load, so a library with unresolved symbols fails here
    // rather than at a later call.
    return dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
#endif
}

void* FindSymbol(void* library, const char* name) {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
#else
    return dlsym(library, name);
#endif
}

} // namespace tallvik::platform
