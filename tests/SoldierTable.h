/*
 * Builds the set of picture names the tests expect, one name for each army, kit and weapon code
 * listed in the table, in the form "army_kit_weapon". Rows are the ten armies and columns the
 * seven kits. Each cell lists its weapon codes, separated by spaces.
 */
#pragma once

// The soldier pictures that come with the program: the weapon codes present for each army
// (rows) and kit (columns).

#include <set>
#include <sstream>
#include <string>

namespace tallvik::test {

inline std::set<std::string> SoldierPictures() {
    const char* table[10][7] = {
        {"5 6 7 9", "0 1 5 9 12", "5 8 9 11 12", "0 5 9 10 12", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 9", "0 1 5 9 12", "5 8 9 11 12", "0 5 9 10 12", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "1 5 9 12", "5 8 9 11 12", "0 5 9 10 12", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "0 9 12", "5 8 9 11 12", "0 5 9 10 12", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "0 1 5 9", "5 7 9 11", "0 5 9 10 12", "0 5 9 11 12", "3 5 9 12", "4 5 9 11 12"},
        {"5 6 7 9", "0 1 5 9", "5 8 11 12", "0 5 9 10 12", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "0 5 9 12", "5 8 9 11 12", "0 5 9 10", "2 5 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "0 1 5 9", "5 8 9 11 12", "0 5 9 10 12", "2 5 9 12", "3 5 9 12", "4 5 9 11 12"},
        {"5 6 7 9", "0 1 5 9", "5 8 9 11 12", "0 5 9 10 12", "2 9 11 12", "3 5 9 12",
         "4 5 9 11 12"},
        {"5 6 7 9", "0 1 5 9", "5 8 9", "0 5 9", "2 5 9 11", "3 5 9", "4 5 9 12"},
    };
    // A set, so callers check names by membership and the order of insertion does not matter.
    std::set<std::string> names;
    for (int army = 0; army < 10; ++army) {
        for (int kit = 0; kit < 7; ++kit) {
            std::istringstream weapons(table[army][kit]);
            // Reads whole numbers until the cell runs out; for example, table[0][0] "5 6 7 9"
            // gives 0_0_5, 0_0_6, 0_0_7 and 0_0_9.
            for (int w; weapons >> w;) {
                names.insert(std::to_string(army) + "_" + std::to_string(kit) + "_" +
                             std::to_string(w));
            }
        }
    }
    return names;
}

} // namespace tallvik::test
