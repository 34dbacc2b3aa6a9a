#pragma once

#include <cstdint>
#include <string>

namespace tallvik::tools {

// A few weeks of history for the demo's players, so its chart, hover, sessions and week have
// something to show: a snapshot every eight hours, drifting towards the figures Players.ini
// keeps, and evenings of play seen by the online check (presence, with snapshots at both ends
// of each session; one evening seen only between refreshes). Where `playersDir` holds the
// simulator's fixture of a player, the figures end at the fixture's score, kills, deaths and
// time played, so the demo's first refresh finds them unchanged. Written beside that
// Players.ini; returns the number of snapshots, or -1 when the history cannot be used.
int SeedDemoHistory(const std::string& settingsPath, std::int64_t now, int days = 28,
                    const std::string& playersDir = {});

} // namespace tallvik::tools
