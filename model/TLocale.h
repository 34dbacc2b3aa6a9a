#pragma once

#include <string>

namespace tallvik {

// The user's regional settings, read once at start-up (platform/SystemLocale) and passed to
// everything that reads or writes figures. Tests build it directly.
struct TLocale {
    char decimalSeparator = '.';
    // Latin-1 text; may be empty.
    std::string thousandsSeparator = ",";
    // Date and time patterns with d, M, y, H, h, m, s fields, e.g. "dd.MM.yyyy", "HH:mm:ss".
    std::string shortDateFormat = "dd.MM.yyyy";
    std::string longTimeFormat = "HH:mm:ss";
    // Name of the system locale whose collation orders names ("C" is byte order).
    std::string collation = "C";

    static TLocale WithDecimalComma() {
        TLocale l;
        l.decimalSeparator = ',';
        l.thousandsSeparator.assign(1, ' ');
        return l;
    }
    static TLocale WithDecimalPoint() { return TLocale{}; }
};

} // namespace tallvik
