#pragma once

// A player's career for the command line ("tallvik --career PID"): the rank, the next rank and
// the points to go, then the awards won and the unlocks. Output is UTF-8.

#include "model/TCareer.h"
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"
#include "presentation/PlayerReport.h"

#include <string>

namespace tallvik {

// Text: one line per fact and one per award, control characters as '?'. CSV (RFC 4180): one row
// per rank, award and unlock under "kind,id,name,level,when,first". JSON: one object with the
// rank, the next rank, the points to go and the badges it still needs, the awards (every one
// won, with its level and its Unix times) and the unlocks.
std::string CareerReport(const TPlayer& player, const TCareer& career, const TdmPlayerData& data,
                         TReportFormat format);

} // namespace tallvik
