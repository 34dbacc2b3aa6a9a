/*
 * Checks ResourceCatalogue's static lookup: names match whole and case-insensitively, so empty,
 * partial, extended and unknown names are absent. The list of all names must come back sorted.
 */
#include "resources/ResourceCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

using tallvik::resources::ResourceCatalogue;

TEST(ResourceCatalogue, FindsByNameWithoutRegardToCase) {
    for (const char* name : {"LOOK_UP_VALUES", "look_up_values", "Regex_File"}) {
        auto bytes = ResourceCatalogue::Find(name);
        ASSERT_TRUE(bytes.has_value()) << name;
        EXPECT_FALSE(bytes->empty());
    }
    for (const char* name : {"", "_", "LOOK_UP_VALUE", "LOOK_UP_VALUESX", "MAP_999"}) {
        EXPECT_FALSE(ResourceCatalogue::Contains(name)) << name;
    }
    auto names = ResourceCatalogue::Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}
