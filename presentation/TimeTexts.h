#pragma once

// Dates and times as text, in one place for the grid, the details, the career, the chart, the
// reports and the command line: one format rule changes here. Without Qt.

#include "model/TLocale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallvik {

// Formats a date-time by a pattern of d, M, y, H, h, m, s fields ("dd.MM.yyyy"), "AP" for the
// half of the day.
std::string FormatDateTime(std::string_view pattern, int year, int month, int day, int hour,
                           int minute, int second);

// A local date and time of UTC seconds in the user's formats ("13.12.2026 07:00"), and the
// date alone; empty for a time beyond any calendar.
std::string LocalTimeText(std::int64_t time, const TLocale& locale);
std::string LocalDateText(std::int64_t time, const TLocale& locale);

// Local date and time of a UTC day count in the user's short date and long time formats; the
// time is left out at exactly midnight. Empty when the system cannot tell the local time.
std::string LocalDateTimeText(double utcDayCount, const TLocale& locale);

// The local time of day alone ("20:04"), and the short name of the local weekday ("lør.",
// in the user's language); empty for a time beyond any calendar.
std::string LocalClockText(std::int64_t time, const TLocale& locale);
std::string LocalWeekdayText(std::int64_t time);

// UTC seconds as ISO 8601 ("2026-12-01T08:00:00Z"), for files other programs read; empty for
// a time beyond any calendar.
std::string UtcText(std::int64_t time);

// A date pattern ("dd.MM.yyyy") without one of its fields and the separator beside it
// ('y': "dd.MM"; 'd': "MM.yyyy").
std::string DatePatternWithout(std::string_view pattern, char field);

} // namespace tallvik
