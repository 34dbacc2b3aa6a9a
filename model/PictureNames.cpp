/*
 * Builds picture names from a player's figures. The soldier lookup takes the existence test as a
 * function, so the first overload can run against any set of names. The one-argument overload
 * checks the resource catalogue built into the program.
 */
#include "model/PictureNames.h"

#include "model/Numbers.h"
#include "resources/ResourceCatalogue.h"

#include <utility>

namespace tallvik {

std::string RomanRankName(int rank) {
    // Greedy from the largest value down. The subtractive pairs are listed so that 4 gives "IV",
    // not "IIII"; 14 takes X, then IV.
    static const std::pair<int, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    for (const auto& [value, letters] : kNumerals) {
        while (rank >= value) {
            out += letters;
            rank -= value;
        }
    }
    // A rank of zero or less never enters the loop, so out stays empty.
    return out.empty() ? "NULL" : out;
}

std::string ResolveSoldierPicture(std::string_view name, const PictureExists& exists) {
    if (exists(name)) {
        return std::string(name);
    }
    std::size_t first = name.find('_');
    std::size_t second = first == std::string_view::npos ? first : name.find('_', first + 1);
    // Reads the text between b and e as a number, or -1 when the field is missing or unreadable.
    auto part = [&](std::size_t b, std::size_t e) {
        if (b == std::string_view::npos || b > name.size()) {
            return -1;
        }
        return IntOfText(name.substr(b, e == std::string_view::npos ? e : e - b), -1);
    };
    int army = part(0, first);
    int kit = first == std::string_view::npos ? -1 : part(first + 1, second);
    int weapon = second == std::string_view::npos ? -1 : part(second + 1, std::string_view::npos);

    // Starts after the current weapon and wraps round. For "3_2_5" it tries 3_2_6 … 3_2_12, then
    // 3_2_0 … 3_2_5. An unreadable weapon starts at 0.
    int candidate = weapon >= 0 && weapon <= 12 ? (weapon + 1) % 13 : 0;
    for (int tries = 0; tries < 13; ++tries, candidate = (candidate + 1) % 13) {
        std::string guess =
            std::to_string(army) + "_" + std::to_string(kit) + "_" + std::to_string(candidate);
        if (exists(guess)) {
            return guess;
        }
    }
    return std::string(name);
}

std::string ResolveSoldierPicture(std::string_view name) {
    return ResolveSoldierPicture(
        name, [](std::string_view n) { return resources::ResourceCatalogue::Contains(n); });
}

} // namespace tallvik
