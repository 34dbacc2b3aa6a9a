#pragma once

// Names of the embedded pictures built from a player's figures.

#include <functional>
#include <string>
#include <string_view>

namespace tallvik {

using PictureExists = std::function<bool(std::string_view name)>;

// The rank's Roman numeral ("IV" for 4), or "NULL" below 1; the insignia is this plus "_".
std::string RomanRankName(int rank);

// The soldier picture army_kit_weapon when it exists, else the first existing picture of the
// same army and kit with the next weapon code in the cycle 0..12; else the name unchanged.
std::string ResolveSoldierPicture(std::string_view name, const PictureExists& exists);
// The same against the pictures built into the program.
std::string ResolveSoldierPicture(std::string_view name);

} // namespace tallvik
