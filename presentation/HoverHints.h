#pragma once

// What the hover summary says over each cell of the grid, without Qt.

#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"
#include "storage/THistory.h"
#include "storage/TSettingsFile.h"

#include <cstdint>

#include <string>
#include <vector>

namespace tallvik {

struct HoverHint {
    bool show = false;
    std::string text;   // 8-bit text; may hold a line break
    bool worse = false; // shown in the red hint colour
};

// Over the name of a player whose last fetch failed: the reason, as a hint for the worse.
HoverHint FetchErrorHint(const TPlayer& player);

// The header's hints: "Score per hour" and the like; none for the other columns.
HoverHint HeaderHint(int column);

// The hint over a player cell: the change since the last exit (columns 3 to 7), the days since
// the player joined with the play time per day (column 8), the time an offline player was last
// seen (column 9).
HoverHint PlayerHint(const TPlayer& player, int column, const TStoredStats& stored,
                     const TLocale& locale);

// The same with the history's change over the last 7 and 30 days under it, when it has them;
// recent is the player's RecentHistory.
HoverHint PlayerHint(const TPlayer& player, int column, const TStoredStats& stored,
                     const TLocale& locale, const std::vector<THistory::Snapshot>& recent,
                     std::int64_t now);
// What the hover's changes read of a player's history: its last 30 days, from the value the
// figures had then. Empty when history is off.
std::vector<THistory::Snapshot> RecentHistory(const THistory* history, const std::string& pid,
                                              const std::string& network, std::int64_t now);

// "Ht Mm Ss " of hours spread over days.
std::string FormatPerDay(long long hours, long long days);

// The map of an online player's server as the map table reads it, for the hover and the game
// start alike: blanks trimmed and turned into "_" ("Strike at Karkand" becomes
// "strike_at_karkand"), then the table's name and pack when a table map contains it.
struct ServerMap {
    std::string name; // the table's name on a match, else the trimmed text with "_"
    int pack = 0;     // the pack code; 0 (the base game) without a match
    bool matched = false;
};
ServerMap ReadServerMap(const std::string& serverMap, const std::vector<std::string>& mapPacks);
std::string ServerMapName(const std::string& serverMap, const std::vector<std::string>& mapPacks);

// The label under the map picture: the map as stored, upper case, and the server line.
std::string ServerMapLabel(const TPlayer& player);

} // namespace tallvik
