#pragma once

#include <string>
#include <string_view>

namespace tallvik {

// How the player names are ordered in the grid: case-sensitive comparison of 8-bit (Latin-1)
// names by sort keys. This one orders by code point; the system's collation for the user's
// locale lives in the platform layer.
class TCollator {
public:
    virtual ~TCollator() = default;

    // A key whose plain order is the names' order, for sorting many names at once.
    virtual std::wstring SortKey(std::string_view text) const;
    // Negative, zero or positive like strcmp.
    int Compare(std::string_view a, std::string_view b) const;

    // Latin-1 bytes are the first 256 code points, so widening is a plain copy; a NUL inside
    // the text becomes the lowest other code so it cannot end a comparison early.
    static std::wstring Widen(std::string_view text);
};

} // namespace tallvik
