/*
 * Looks up resources embedded at build time in a table sorted by name. Find binary-searches that
 * table with a comparison that upper-cases only the requested name, since the table's names are
 * already upper case; Names copies every table name in table order.
 */
#include "resources/ResourceCatalogue.h"

#include "resources/ResourceTable.h"

#include <algorithm>
#include <cstring>

namespace tallvik::resources {

namespace {

// Resource names are ASCII; folding to upper case is enough to ignore case.
int CompareUpper(const char* tableName, std::string_view name) {
    std::size_t i = 0;
    for (; i < name.size() && tableName[i] != '\0'; ++i) {
        unsigned char a = static_cast<unsigned char>(tableName[i]);
        unsigned char b = static_cast<unsigned char>(name[i]);
        if (b >= 'a' && b <= 'z') {
            b = static_cast<unsigned char>(b - 'a' + 'A');
        }
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    // When the requested name ran out first, the entries match only if the table name ends there
    // too. For example, "ic" against "ICON" gives 1, so the table name sorts after it.
    if (i == name.size()) {
        return tableName[i] == '\0' ? 0 : 1;
    }
    // Reached when the table name ended first: it is a proper prefix of name and sorts before it.
    return -1;
}

} // namespace

std::optional<std::string_view> ResourceCatalogue::Find(std::string_view name) {
    const ResourceEntry* first = kResourceTable;
    const ResourceEntry* last = kResourceTable + kResourceCount;
    const ResourceEntry* it =
        std::lower_bound(first, last, name, [](const ResourceEntry& e, std::string_view n) {
            return CompareUpper(e.name, n) < 0;
        });
    // lower_bound gives only the first entry not below name, so an exact match still has to be
    // confirmed.
    if (it == last || CompareUpper(it->name, name) != 0) {
        return std::nullopt;
    }
    return std::string_view(it->begin, static_cast<std::size_t>(it->end - it->begin));
}

std::vector<std::string> ResourceCatalogue::Names() {
    std::vector<std::string> names;
    names.reserve(kResourceCount);
    for (std::size_t i = 0; i < kResourceCount; ++i) {
        names.emplace_back(kResourceTable[i].name);
    }
    return names;
}

} // namespace tallvik::resources
