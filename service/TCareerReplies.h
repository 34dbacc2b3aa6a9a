#pragma once

#include "model/TCareer.h"

#include <optional>
#include <string>
#include <string_view>

namespace tallvik {

// The service's replies of a player's awards ("getawardsinfo.aspx": a header "pid nick asof",
// then rows "award level when first") and unlocks ("getunlocksinfo.aspx": "enlisted officer",
// then rows "id state", "s" for chosen), in its tab-separated frame ("O", header and data
// lines, the closing "$" line). A reply that is not such a frame is not used: the reason says
// why, and nothing of it is taken.
struct TCareerRead {
    std::optional<TCareer> career;
    std::string problem; // UTF-8; empty when read
};

TCareerRead ReadAwardsReply(std::string_view reply);
// Adds the unlocks of the reply to a career already read; the problem when it is not one.
std::string ReadUnlocksReply(std::string_view reply, TCareer& career);

} // namespace tallvik
