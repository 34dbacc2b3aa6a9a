/*
 * Maps a map name to its game pack by searching a list of "name=CODE" lines, such as the one
 * MapPackTable returns. On a match, ResolveMapPack also rewrites the caller's map text to the
 * table's spelling.
 */
#include "presentation/MapPacks.h"

#include "model/Latin1.h"

namespace tallvik {

std::vector<std::string> MapPackTable() {
    // Surge is a Special Forces map and Zatar Wetlands one of the base game (map ids 306 and 3).
    return {"bf2c_airshow=BF",      "dalian_plant=BF",
            "daqing_oilfields=BF",  "devils_perch=SF",
            "dragon_valley=BF",     "fushe_pass=BF",
            "ghost_town=SF",        "gulf_of_oman=BF",
            "the_iron_gator=SF",    "kubra_dam=BF",
            "leviathan=SF",         "mashtuur_city=BF",
            "mass_destruction=SF",  "midnight_sun=AF",
            "night_flight=SF",      "operation_clean_sweep=BF",
            "operation_harvest=AF", "operation_road_rage=AF",
            "sharqi_peninsula=BF",  "songhua_stalemate=BF",
            "strike_at_karkand=BF", "surge=SF",
            "wake_island_2007=BF",  "warlord=SF",
            "zatar_wetlands=BF",    "operation_smoke_screen=EF",
            "taraba_quarry=EF",     "great_wall=EF",
            "road_to_jalalabad=BF", "highway_tampa=BF"};
}

int ResolveMapPack(std::string& map, const std::vector<std::string>& table) {
    if (map.empty()) {
        return gpBF;
    }
    // The test is a substring match in lower case, so "karkand" finds "strike_at_karkand". The
    // first matching line in table order wins, so the order decides between names that both
    // contain the text.
    std::string wanted = LowerLatin1(map);
    for (const std::string& line : table) {
        std::size_t eq = line.find('=');
        std::string name = line.substr(0, eq);
        // A line without "=" uses the whole line as the name, because substr up to npos takes the
        // rest.
        if (LowerLatin1(name).find(wanted) == std::string::npos) {
            continue;
        }
        map = name;
        std::string code = eq == std::string::npos ? "" : line.substr(eq + 1);
        // A missing "=" gives an empty code. Any code other than SF, EF or AF counts as the base
        // game.
        return code == "SF" ? gpSF : code == "EF" ? gpEF : code == "AF" ? gpAF : gpBF;
    }
    return gpBF;
}

} // namespace tallvik
