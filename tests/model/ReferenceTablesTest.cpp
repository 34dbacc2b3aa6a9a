/*
 * Checks the lookup-values resource's exact layout, lookups through TdmPlayerData, and how
 * TLookupTables treats odd input. It also checks Roman rank names and the soldier picture fallback
 * against the picture set from SoldierTable. SplitCrLf splits only on CRLF, so a stray CR or LF
 * stays inside a line where the shape test can find it.
 */
#include "model/PictureNames.h"
#include "model/TdmPlayerData.h"
#include "resources/ResourceCatalogue.h"

#include <gtest/gtest.h>

#include "../SoldierTable.h"

#include <set>
#include <sstream>

using namespace std::string_literals;

using namespace tallvik;
using resources::ResourceCatalogue;

namespace {

// The result always has at least one element. A text with no CRLF comes back whole, "a\r\nb" gives
// {"a", "b"}, and a trailing CRLF would add a final empty line.
std::vector<std::string> SplitCrLf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (std::size_t crlf; (crlf = text.find("\r\n", pos)) != std::string_view::npos;
         pos = crlf + 2) {
        lines.emplace_back(text.substr(pos, crlf - pos));
    }
    lines.emplace_back(text.substr(pos));
    return lines;
}

} // namespace

// The resource has 207 lines, no final line end and no loose CR or LF. Its nine section headers
// come in a fixed order, and each one after the first follows a blank line.
TEST(LookupValuesResource, HasTheExactShape) {
    std::string_view text = ResourceCatalogue::Find("look_up_values").value();
    std::vector<std::string> lines = SplitCrLf(text);
    EXPECT_EQ(lines.size(), 207u);
    EXPECT_NE(text.back(), '\n');
    for (const auto& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
    std::vector<std::string> sections;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty() && lines[i].front() == '[' && lines[i].back() == ']') {
            sections.push_back(lines[i]);
            EXPECT_TRUE(i == 0 || lines[i - 1].empty()) << lines[i];
        }
    }
    EXPECT_EQ(sections,
              (std::vector<std::string>{"[Army]", "[Kit]", "[Map]", "[Weapon]", "[Vehicle]",
                                        "[Badge]", "[Medal]", "[Rank]", "[Unlock]"}));
}

// Section names match regardless of case, but keys must match exactly. A missing key or section
// gives "".
TEST(LookupValues, Lookups) {
    TdmPlayerData data(TLocale{});
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"Rank", "21", "General"},
        {"Rank", "22", ""},
        {"rank", "0", "Private"},
        {"RANK", "11", "Sergeant Major of the Corps"},
        {"Map", "12", ""},
        {"Map", "104", "Hingan Hills (This map has never been released)"},
        {"Map", "4", "Strike @ Karkand"},
        {"Medal", "3190105", "Aerial Service Ribbon"},
        {"Medal", "[edit]", "Ribbons"},
        {"Badge", "1262612_1/2/3", "Basic/Veteran/Expert Zip Line Specialist (SF)"},
        {"Weapon", "11", "Explosives (C4, Claymore, AT Mine)"},
        {"Unlock", "555", "L96A1 (EF)"},
        {"Nowhere", "0", ""},
        {"Army", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data.LookupValue(c.section, c.key), c.value) << c.section << "/" << c.key;
    }
    // Starting from "stale" shows that ListArmyCodes replaces the vector's contents instead of
    // appending.
    std::vector<std::string> armies{"stale"};
    data.ListArmyCodes(armies);
    ASSERT_EQ(armies.size(), 10u);
    EXPECT_EQ(armies.front(), "0");
    EXPECT_EQ(armies.back(), "9");
}

TEST(LookupValues, MalformedTablesGiveDefinedResults) {
    TLookupTables tables;
    tables.Load("");
    // Loading an empty text gives no sections.
    EXPECT_EQ(tables.SectionCount(), 0u);

    // Keys before any section, comments, blanks, lines without "=", "=" in values, stray
    // brackets, lone CR and LF line ends, duplicate sections (the first wins), NUL bytes.
    std::string text = "orphan=1\r\n; comment\n[ Army ]\r  0 = USA  \nbroken line\n"
                       "1=a=b\n[\n]\n[Army]\n0=Duplicate\n[Kit]\n0=Anti\0tank\n[Empty]"s;
    // "[ Army ]" and "  0 = USA  " are trimmed to section Army and value "USA". A value is split
    // at its first "=", so "1=a=b" gives "a=b". As Keys shows, each line without "=" ("broken
    // line", the lone "[" and "]") adds an empty key. The second [Army] section adds nothing.
    tables.Load(text);
    EXPECT_EQ(tables.Value("orphan", "orphan"), "");
    EXPECT_EQ(tables.Value("army", "0"), "USA");
    EXPECT_EQ(tables.Value("Army", "1"), "a=b");
    EXPECT_EQ(tables.Keys("Army"), (std::vector<std::string>{"0", "", "1", "", ""}));
    // A NUL byte inside a value is kept.
    EXPECT_EQ(tables.Value("Kit", "0"), "Anti\0tank"s);
    EXPECT_TRUE(tables.Keys("Empty").empty());

    // A huge table with one huge line.
    std::string big = "[Map]\n" + std::string(5'000'000, 'x') + "=y\n7=z";
    tables.Load(big);
    EXPECT_EQ(tables.Value("Map", "7"), "z");
}

// Zero and negative ranks give "NULL", subtractive forms such as IV, IX and XIX are used, and 1994
// gives MCMXCIV.
TEST(PictureNames, RomanRankNames) {
    struct Case {
        int rank;
        const char* name;
    } cases[] = {{0, "NULL"}, {-1, "NULL"}, {1, "I"},    {4, "IV"},        {9, "IX"},
                 {14, "XIV"}, {19, "XIX"},  {21, "XXI"}, {1994, "MCMXCIV"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RomanRankName(c.rank), c.name) << c.rank;
    }
}

// The exists callback records each name it is asked about, so the order of tries can be checked
// below. The fallback keeps the first two parts and changes the third: "1_0_7" resolves to
// "1_0_9", and "0_1_13" wraps round to "0_1_0". Names that are not three numbers come back
// unchanged.
TEST(PictureNames, SoldierPictureFallsBackToAnotherWeapon) {
    const std::set<std::string> pictures = test::SoldierPictures();
    ASSERT_EQ(pictures.size(), 308u);
    std::vector<std::string> asked;
    auto exists = [&](std::string_view name) {
        asked.emplace_back(name);
        return pictures.count(std::string(name)) > 0;
    };
    struct Case {
        const char *name, *resolved;
    } cases[] = {
        {"1_0_7", "1_0_9"},   {"0_1_12", "0_1_12"}, {"3_1_10", "3_1_12"}, {"0_1_13", "0_1_0"},
        {"10_0_5", "10_0_5"}, {"0_4_13", "0_4_2"},  {"__", "__"},         {"", ""},
        {"x_y_z", "x_y_z"},   {"9_2_", "9_2_5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveSoldierPicture(c.name, exists), c.resolved) << c.name;
    }
    // The record is cleared so that only this call's lookups are counted: "1_0_7" stops at the
    // first name that exists.
    asked.clear();
    ResolveSoldierPicture("1_0_7", exists);
    EXPECT_EQ(asked, (std::vector<std::string>{"1_0_7", "1_0_8", "1_0_9"}));
    asked.clear();
    ResolveSoldierPicture("10_0_5", exists);
    EXPECT_EQ(asked.size(), 14u); // the name, then 13 tries
}
