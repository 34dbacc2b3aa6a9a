// Any bytes as the awards reply: a career or a reason, never both and never neither; every
// award taken has a code of digits and figures no one could reject.
#include "service/TCareerReplies.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tallvik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    TCareerRead read =
        ReadAwardsReply(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (read.career.has_value() == !read.problem.empty()) {
        std::abort();
    }
    if (read.career) {
        for (const TAward& award : read.career->awards) {
            if (award.id.empty() || award.id.find_first_not_of("0123456789") != std::string::npos ||
                award.level < 0 || award.when < 0 || award.first < 0) {
                std::abort();
            }
        }
    }
    return 0;
}
