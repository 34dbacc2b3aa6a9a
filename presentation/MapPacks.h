#pragma once

#include <string>
#include <vector>

namespace tallvik {

// The game's packs: the base game, Special Forces, and the two booster packs.
enum GamePackCode : int { gpBF = 0, gpSF = 1, gpEF = 2, gpAF = 3 };

// The map-to-pack table: "map=CODE" lines in the order they are searched.
std::vector<std::string> MapPackTable();

// The pack of the first map of the table whose name contains the given map (both in lower
// case); on a match the map text becomes the table's name. No match, or an empty map: 0 and
// the text stays.
int ResolveMapPack(std::string& map, const std::vector<std::string>& table);

} // namespace tallvik
