#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// A list of "name=value" lines. Names are matched without regard to case; the first line
// with the name wins, and its value is everything after the line's first "=". A line
// without "=" has an empty name.
class TNameValueList {
public:
    std::vector<std::string> Lines;

    // Replaces the lines by those of the text, split at CR LF, CR or LF; a line break at the
    // very end makes no empty last line.
    void SetText(std::string_view text);
    void Add(std::string_view name, std::string_view value);
    // The value of the first line with that name, or nothing.
    const std::string* Find(std::string_view name) const;
    std::string Value(std::string_view name) const;
    // The name of line i (the text before its first "=").
    static std::string_view NameOf(std::string_view line);
};

} // namespace tallvik
