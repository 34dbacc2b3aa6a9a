// Every date and time the program writes as text, in one place: the local date, time and date
// with time in the user's forms, the UTC time of the files, a date pattern cut to a part.
#include "presentation/TimeTexts.h"

#include "model/Translate.h"
#include "platform/LocalTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace tallvik {

namespace {

// The user's time of day without its seconds.
std::string ClockPattern(const TLocale& locale) {
    // Only the first ":ss" is cut, so "HH:mm:ss" becomes "HH:mm"; a pattern that writes seconds in
    // another way keeps them.
    std::string clock = locale.longTimeFormat;
    if (std::size_t seconds = clock.find(":ss"); seconds != std::string::npos) {
        clock.erase(seconds, 3);
    }
    return clock;
}

// Pads on the left with zeros and never truncates: 7 at width 2 gives "07", while 2026 at width 2
// stays "2026".
std::string Pad(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

} // namespace

std::string UtcText(std::int64_t time) {
    std::time_t t = static_cast<std::time_t>(time);
    std::tm utc{};
    // gmtime_r fails for a time that struct tm cannot hold; the 32-byte buffer fits the 20
    // characters of the ISO form.
    if (gmtime_r(&t, &utc) == nullptr) {
        return {}; // beyond any calendar (only a damaged history holds such a time)
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// A run of the same letter is read as one field, and the run's length sets the padding. For
// 2026-12-13, "dd.MM.yyyy" gives "13.12.2026"; three or more y's give four digits, while one or
// two give the last two digits. Any other character is copied as it is.
std::string FormatDateTime(std::string_view pattern, int year, int month, int day, int hour,
                           int minute, int second) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        switch (c) {
        case 'd':
            out += Pad(day, run >= 2 ? 2 : 1);
            break;
        case 'M':
            out += Pad(month, run >= 2 ? 2 : 1);
            break;
        case 'y':
            out += run >= 3 ? Pad(year, 4) : Pad(year % 100, 2);
            break;
        case 'H':
            out += Pad(hour, run >= 2 ? 2 : 1);
            break;
        case 'h':
            out += Pad(hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1);
            break;
        case 'm':
            out += Pad(minute, run >= 2 ? 2 : 1);
            break;
        case 's':
            out += Pad(second, run >= 2 ? 2 : 1);
            break;
        case 'A':
            // "AP" takes up both letters, so the P is not copied; an A that is not followed by P
            // falls through and is copied.
            if (i + 1 < pattern.size() && pattern[i + 1] == 'P') {
                out += hour < 12 ? "AM" : "PM";
                run = 2;
                break;
            }
            [[fallthrough]];
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

std::string LocalDateTimeText(double utcDayCount, const TLocale& locale) {
    // The day count is shifted so that 25569.0 becomes Unix second 0, then rounded to whole
    // seconds: 25569.5 gives 43200, noon UTC.
    double seconds = std::round((utcDayCount - 25569.0) * 86400.0);
    std::optional<platform::LocalDateTime> t =
        platform::UtcToLocal(static_cast<std::int64_t>(seconds));
    if (!t) {
        return {};
    }
    std::string text = FormatDateTime(locale.shortDateFormat, t->year, t->month, t->day, 0, 0, 0);
    // The time is left out only when the local hour, minute and second are all zero.
    if (t->hour != 0 || t->minute != 0 || t->second != 0) {
        text += " " + FormatDateTime(locale.longTimeFormat, t->year, t->month, t->day, t->hour,
                                     t->minute, t->second);
    }
    return text;
}

std::string LocalTimeText(std::int64_t time, const TLocale& locale) {
    std::optional<platform::LocalDateTime> t = platform::UtcToLocal(time);
    if (!t) {
        return {};
    }
    // The user's date as everywhere in the window; the time without its seconds.
    return FormatDateTime(locale.shortDateFormat, t->year, t->month, t->day, 0, 0, 0) + " " +
           FormatDateTime(ClockPattern(locale), t->year, t->month, t->day, t->hour, t->minute,
                          t->second);
}

std::string LocalClockText(std::int64_t time, const TLocale& locale) {
    std::optional<platform::LocalDateTime> t = platform::UtcToLocal(time);
    if (!t) {
        return {};
    }
    return FormatDateTime(ClockPattern(locale), t->year, t->month, t->day, t->hour, t->minute,
                          t->second);
}

std::string LocalWeekdayText(std::int64_t time) {
    std::optional<platform::LocalDateTime> t = platform::UtcToLocal(time);
    if (!t) {
        return {};
    }
    static const char* const kDays[] = {
        QT_TRANSLATE_NOOP("TimeTexts", "man."), QT_TRANSLATE_NOOP("TimeTexts", "tir."),
        QT_TRANSLATE_NOOP("TimeTexts", "ons."), QT_TRANSLATE_NOOP("TimeTexts", "tor."),
        QT_TRANSLATE_NOOP("TimeTexts", "fre."), QT_TRANSLATE_NOOP("TimeTexts", "lør."),
        QT_TRANSLATE_NOOP("TimeTexts", "søn.")};
    // Days from 1970-01-01 (a Thursday) of the local date, by the civil calendar.
    std::int64_t y = t->year - (t->month <= 2 ? 1 : 0);
    // The year is counted from March, so the leap day comes at the end of the year; era picks the
    // 400-year cycle of 146097 days, with floor division for negative years. Tracing 1970-01-01: y
    // 1969, era 4, yoe 369, doy 306, doe 135080, days 0.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (t->month + (t->month > 2 ? -3 : 9)) + 2) / 5 + t->day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    std::int64_t days = era * 146097 + doe - 719468;
    // Adding 7 and taking the remainder again keeps the result within 0 to 6 for days before 1970.
    // Day 0 gives (0+3)%7 = 3, the fourth name, which matches a Thursday.
    std::int64_t monday = ((days + 3) % 7 + 7) % 7; // 0 is Monday
    return Tr("TimeTexts", kDays[monday]);
}

std::string LocalDateText(std::int64_t time, const TLocale& locale) {
    std::optional<platform::LocalDateTime> t = platform::UtcToLocal(time);
    return t ? FormatDateTime(locale.shortDateFormat, t->year, t->month, t->day, 0, 0, 0)
             : std::string();
}

// Only the first run of the field is removed, and a pattern without the field comes back
// unchanged.
std::string DatePatternWithout(std::string_view pattern, char field) {
    std::size_t start = pattern.find(field);
    if (start == std::string_view::npos) {
        return std::string(pattern);
    }
    std::size_t end = start;
    while (end < pattern.size() && pattern[end] == field) {
        ++end;
    }
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // The separator after the field, or (at the end) the one before it.
    if (end < pattern.size() && !letter(pattern[end])) {
        while (end < pattern.size() && !letter(pattern[end])) {
            ++end;
        }
    } else {
        while (start > 0 && !letter(pattern[start - 1])) {
            --start;
        }
    }
    std::string out(pattern.substr(0, start));
    out += pattern.substr(end);
    return out;
}

} // namespace tallvik
