/*
 * Parses INI text into an ordered list of sections, each holding key=value lines. Values are found
 * by a linear search that ignores case. Each Load throws away the tables of the previous one, and
 * lookups see only what the last Load read.
 */
#include "model/TLookupTables.h"

#include "model/Latin1.h"

namespace tallvik {

void TLookupTables::Load(std::string_view text) {
    sections_.clear();
    for (std::string_view raw : SplitLines(text)) {
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        // A header must start with "[" and end with "]". The name between the brackets is trimmed,
        // so "[ Maps ]" names the section Maps.
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            sections_.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
            continue;
        }
        if (sections_.empty()) {
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            // A line without "=" still takes a slot, with empty key and value, so Keys keeps the
            // file's line positions.
            sections_.back().lines.push_back({std::string(), std::string()});
        } else {
            sections_.back().lines.push_back(
                {std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1)))});
        }
    }
}

const TLookupTables::Section* TLookupTables::FindSection(std::string_view name) const {
    // Sections with the same name are not merged; the first one in the file wins.
    for (const auto& s : sections_) {
        if (EqualsNoCase(s.name, name)) {
            return &s;
        }
    }
    return nullptr;
}

std::string TLookupTables::Value(std::string_view section, std::string_view key) const {
    if (const Section* s = FindSection(section)) {
        for (const auto& line : s->lines) {
            if (EqualsNoCase(line.key, key)) {
                return line.value;
            }
        }
    }
    return {};
}

std::vector<std::string> TLookupTables::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        keys.reserve(s->lines.size());
        for (const auto& line : s->lines) {
            keys.push_back(line.key);
        }
    }
    return keys;
}

} // namespace tallvik
