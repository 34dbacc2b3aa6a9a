#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tallvik {

// Locale-aware, case-sensitive comparison of 8-bit (Latin-1) names, as the player names are
// ordered in the grid.
class TCollator {
public:
    // A locale name the system does not know falls back to byte order ("C").
    explicit TCollator(const std::string& localeName);
    ~TCollator();
    TCollator(const TCollator&) = delete;
    TCollator& operator=(const TCollator&) = delete;

    // Negative, zero or positive like strcmp.
    int Compare(std::string_view a, std::string_view b) const;
    // A key whose plain order equals Compare's, for sorting many names at once.
    std::wstring SortKey(std::string_view text) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tallvik
