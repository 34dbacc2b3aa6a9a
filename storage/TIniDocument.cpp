#include "storage/TIniDocument.h"

#include "model/Latin1.h"
#include "model/Numbers.h"

namespace tallvik {

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper) {
        c = UpperLatin1(c);
    }
    return upper;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsSectionHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Whatever marks a line as a section header, a comment or a key is read after the blanks.
std::string_view Content(std::string_view raw) {
    return Trim(raw);
}

} // namespace

TIniDocument TIniDocument::Parse(std::string_view bytes) {
    TIniDocument doc;
    Section* current = nullptr;
    // A byte order mark says how the file is encoded, and only at its very start; anywhere
    // else it is part of its line, which is then no section header or key (as the system's own
    // reader of such files sees it).
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    for (std::string_view raw : SplitLines(bytes)) {
        std::string_view line = Content(raw);
        if (line.empty()) {
            continue;
        }
        if (IsSectionHeader(line)) {
            doc.sections_.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
            current = &doc.sections_.back();
            continue;
        }
        if (current == nullptr) {
            doc.preamble_.emplace_back(line);
            continue;
        }
        std::size_t eq = line.find('=');
        if (line.front() == ';' || eq == std::string_view::npos ||
            line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            current->entries.push_back({std::string(line), {}, true});
        } else {
            current->entries.push_back(
                {std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1)))});
        }
    }
    doc.Reindex();
    return doc;
}

std::string TIniDocument::Serialize() const {
    std::string out;
    // A kept line that begins with a byte order mark must not become the file's first bytes:
    // read again, its mark would be taken for the file's and the line for a section or key.
    if (!preamble_.empty() &&
        std::string_view(preamble_.front()).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        out += "\r\n";
    }
    for (const auto& line : preamble_) {
        out += line + "\r\n";
    }
    for (const auto& section : sections_) {
        out += "[" + section.name + "]\r\n";
        for (const auto& entry : section.entries) {
            out += entry.raw ? entry.key : entry.key + "=" + entry.value;
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

void TIniDocument::Reindex() {
    index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        index_.emplace(Upper(sections_[i].name), i);
    }
}

const TIniDocument::Section* TIniDocument::Find(std::string_view section) const {
    auto it = index_.find(Upper(section));
    return it == index_.end() ? nullptr : &sections_[it->second];
}

TIniDocument::Section& TIniDocument::FindOrAdd(std::string_view section) {
    if (const Section* found = Find(section)) {
        return const_cast<Section&>(*found);
    }
    sections_.push_back({std::string(section), {}});
    index_.emplace(Upper(section), sections_.size() - 1);
    return sections_.back();
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    if (const Section* s = Find(section)) {
        for (const auto& entry : s->entries) {
            if (!entry.raw && EqualsNoCase(entry.key, key)) {
                return entry.value;
            }
        }
    }
    return std::string(fallback);
}

std::int32_t TIniDocument::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
    return ParseInt32(ReadString(section, key)).value_or(fallback);
}

bool TIniDocument::SectionExists(std::string_view section) const {
    return Find(section) != nullptr;
}

bool TIniDocument::ValueExists(std::string_view section, std::string_view key) const {
    if (const Section* s = Find(section)) {
        for (const auto& entry : s->entries) {
            if (!entry.raw && EqualsNoCase(entry.key, key)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> TIniDocument::ReadSections() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // Only the first section of a name counts.
        if (index_.at(Upper(sections_[i].name)) == i) {
            names.push_back(sections_[i].name);
        }
    }
    return names;
}

void TIniDocument::WriteString(std::string_view section, std::string_view key,
                               std::string_view text) {
    // A line break inside a value would start a new line (or section) in the file, and a NUL
    // would make it no text file at all.
    std::string value(text);
    for (auto& c : value) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    Section& s = FindOrAdd(section);
    for (auto& entry : s.entries) {
        if (!entry.raw && EqualsNoCase(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    s.entries.push_back({std::string(key), std::string(value)});
}

void TIniDocument::WriteInteger(std::string_view section, std::string_view key,
                                std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniDocument::EraseKey(std::string_view section, std::string_view key) {
    for (Section& s : sections_) {
        if (EqualsNoCase(s.name, section)) {
            std::erase_if(s.entries,
                          [&](const Entry& e) { return !e.raw && EqualsNoCase(e.key, key); });
        }
    }
}

void TIniDocument::EraseSection(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return EqualsNoCase(s.name, section); });
    Reindex();
}

} // namespace tallvik
