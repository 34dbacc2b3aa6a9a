#pragma once

#include <cstdint>
#include <optional>

namespace tallvik::platform {

// A moment on the user's clock.
struct LocalDateTime {
    int year, month, day, hour, minute, second;
};

// Unix seconds (UTC) as local time, by the time-zone rules in force on that date (so a summer
// date gets summer time also when it is converted in winter). Nothing when the system cannot
// tell.
std::optional<LocalDateTime> UtcToLocal(std::int64_t unixSeconds);

} // namespace tallvik::platform
