/*
 * A fixed list of network names, with a case-blind lookup that returns the list's own spelling.
 */
#include "model/NetworkNames.h"

#include "model/Latin1.h"

#include <iterator>

namespace tallvik {

namespace {
constexpr const char* kNames[] = {"playbf2", "bf2hub", "custom"};
} // namespace

std::vector<std::string> NetworkNames() {
    return {std::begin(kNames), std::end(kNames)};
}

std::string NormalNetworkName(std::string_view name) {
    for (const char* known : kNames) {
        if (EqualsNoCase(name, known)) {
            return known;
        }
    }
    // Unknown or empty names fall back to the first entry.
    return kNames[0];
}

} // namespace tallvik
