/*
 * Holds name=value lines as raw text. Find searches them in order and compares, ignoring case,
 * only the part before each line's first "=".
 */
#include "model/TNameValueList.h"

#include "model/Latin1.h"

namespace tallvik {

void TNameValueList::SetText(std::string_view text) {
    Lines.clear();
    for (std::string_view line : SplitLines(text)) {
        // Lines are stored as given, not trimmed, so a space before the "=" is part of the name.
        Lines.emplace_back(line);
    }
}

void TNameValueList::Add(std::string_view name, std::string_view value) {
    std::string line;
    line.reserve(name.size() + value.size() + 1);
    line.append(name).append("=").append(value);
    // There is no check for an existing name. A repeated Add stays hidden behind the earlier line,
    // because Find returns the first match.
    Lines.push_back(std::move(line));
}

std::string_view TNameValueList::NameOf(std::string_view line) {
    std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

const std::string* TNameValueList::Find(std::string_view name) const {
    for (const auto& line : Lines) {
        std::size_t eq = line.find('=');
        if (eq != std::string::npos && EqualsNoCase(std::string_view(line).substr(0, eq), name)) {
            return &line;
        }
    }
    return nullptr;
}

std::string TNameValueList::Value(std::string_view name) const {
    const std::string* line = Find(name);
    return line ? line->substr(line->find('=') + 1) : std::string();
}

} // namespace tallvik
