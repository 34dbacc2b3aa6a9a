#pragma once

#include <cstdint>
#include <string>

namespace tallvik::tools {

// A few weeks of history for the demo's players, so its chart and hover have something to show:
// a snapshot every eight hours, drifting towards the figures Players.ini keeps. Written beside
// that Players.ini; returns the number of snapshots, or -1 when the history cannot be used.
int SeedDemoHistory(const std::string& settingsPath, std::int64_t now, int days = 28);

} // namespace tallvik::tools
