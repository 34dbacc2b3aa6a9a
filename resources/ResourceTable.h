#pragma once

#include <cstddef>

namespace tallvik::resources {

// One embedded resource: its upper-case name and its bytes [begin, end).
struct ResourceEntry {
    const char* name;
    const char* begin;
    const char* end;
};

// Generated at build time, sorted by name.
extern const ResourceEntry kResourceTable[];
extern const std::size_t kResourceCount;

} // namespace tallvik::resources
