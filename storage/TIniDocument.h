#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallvik {

// An INI file held in memory, as the settings file needs it: section and key names compared
// without regard to case, sections and keys kept in their order, a new section appended at the
// end and a new key after the existing ones. Bytes are kept as they are (8-bit text). Lines the
// reader does not understand are kept and written back, so nothing in a file is lost.
class TIniDocument {
public:
    // Reads INI text; CR LF, LF and CR line ends, a UTF-8 byte order mark at the very start is
    // skipped (anywhere else it is part of its line, kept as it is). Names and
    // values are trimmed of blanks around "=". Duplicate sections and keys are kept; the first
    // one is the one that is read and written.
    static TIniDocument Parse(std::string_view bytes);
    // The whole document: sections in order, CR LF line ends, a blank line after each section.
    std::string Serialize() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // The value as a 32-bit integer; the fallback when it is missing or not an integer.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t fallback) const;
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // Section names in file order, each name once.
    std::vector<std::string> ReadSections() const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    // Removes the section (every copy of it, so it cannot come back).
    void EraseSection(std::string_view section);
    // Removes the key from the section (every copy of it).
    void EraseKey(std::string_view section, std::string_view key);

private:
    struct Entry {
        std::string key;
        std::string value;
        bool raw = false; // a line kept as it was (no "=", or a comment)
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* Find(std::string_view section) const;
    Section& FindOrAdd(std::string_view section);
    void Reindex();

    std::vector<std::string> preamble_; // lines before the first section
    std::vector<Section> sections_;
    // Upper-case name -> position of the first section of that name; a large player list is
    // looked up for every painted row.
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace tallvik
