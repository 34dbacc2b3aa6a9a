#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallvik {

// The game's reference tables (army, kit, map, weapon, vehicle, rank … names by code), read
// from INI text. Section and key names are matched without regard to case.
class TLookupTables {
public:
    // Replaces the tables with those of the text. Lines end at CR LF, LF or CR; blank lines and
    // lines starting with ";" are skipped; lines before the first section are ignored.
    void Load(std::string_view text);

    // The value of the key in the first section of that name; empty when either is missing.
    std::string Value(std::string_view section, std::string_view key) const;
    // The key names of the section in file order (empty for a line without "=").
    std::vector<std::string> Keys(std::string_view section) const;
    std::size_t SectionCount() const { return sections_.size(); }

private:
    struct Line {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_;
};

} // namespace tallvik
