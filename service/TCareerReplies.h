#pragma once

#include "model/TCareer.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallvik {

// The service's replies of a player's awards ("getawardsinfo.aspx": a header "pid asof", then
// rows "award level when first": a medal once, its level how often it was won; a badge or
// ribbon once per level reached, "first" 0; a time empty where the service lost the round) and
// unlocks ("getunlocksinfo.aspx": "enlisted officer", the unlocks still free to choose and 0,
// then rows "id state", "s" for chosen), in its tab-separated frame ("O", or "E" and a code;
// header and data lines; the closing "$" line). A reply that is not such a frame is not used:
// the reason says why (the service's own message for its error reply), and nothing of it is
// taken.
struct TCareerRead {
    std::optional<TCareer> career;
    std::string problem; // UTF-8; empty when read
};

TCareerRead ReadAwardsReply(std::string_view reply);
// Adds the unlocks of the reply to a career already read; the problem when it is not one.
std::string ReadUnlocksReply(std::string_view reply, TCareer& career);

} // namespace tallvik
