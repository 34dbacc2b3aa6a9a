#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik::resources {

// The data resources built into the program. Names are matched without regard to case.
class ResourceCatalogue {
public:
    // The bytes of the named resource, or nothing when there is no such resource.
    static std::optional<std::string_view> Find(std::string_view name);
    static bool Contains(std::string_view name) { return Find(name).has_value(); }
    // Every resource name, upper case, sorted.
    static std::vector<std::string> Names();
};

} // namespace tallvik::resources
