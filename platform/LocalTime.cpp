#include "platform/LocalTime.h"

#include <ctime>
#include <limits>

namespace tallvik::platform {

std::optional<LocalDateTime> UtcToLocal(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) {
        return std::nullopt;
    }
#else
    if (localtime_r(&t, &local) == nullptr) {
        return std::nullopt;
    }
#endif
    if (local.tm_year > std::numeric_limits<int>::max() - 1900) {
        return std::nullopt; // a year no int holds (only a damaged history has such a time)
    }
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     local.tm_sec};
}

} // namespace tallvik::platform
