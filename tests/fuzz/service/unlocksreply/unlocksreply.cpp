// Any bytes as the unlocks reply, read into a career: either taken whole (no reason) or not
// at all (a reason, and the career as it was).
#include "service/TCareerReplies.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TCareer career;
    career.awards = {{"1031115", 2, 1, 1}};
    std::string problem =
        ReadUnlocksReply(std::string_view(reinterpret_cast<const char*>(bytes), size), career);
    if (!problem.empty() && (!career.unlocks.empty() || career.enlisted != 0 ||
                             career.officer != 0 || career.awards.size() != 1)) {
        std::abort(); // a reply refused must leave nothing of itself
    }
    for (const TUnlock& unlock : career.unlocks) {
        if (unlock.id.empty() || unlock.id.find_first_not_of("0123456789") != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
