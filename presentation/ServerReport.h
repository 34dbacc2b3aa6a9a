#pragma once

// The live server list for the command line ("tallvik --servers"): the servers through the
// table's filter in its order, with the followed players on each. Output is UTF-8.

#include "presentation/PlayerReport.h"
#include "presentation/TServerTable.h"

#include <string>

namespace tallvik {

// Text: aligned columns, control characters as '?'. CSV (RFC 4180) under
// "name,players,maxPlayers,map,mode,password,address,friends" (friends joined by "; "). JSON:
// an array of objects with those fields (friends an array) and "favourite".
std::string ServerReport(const TServerTable& table, TReportFormat format);

} // namespace tallvik
