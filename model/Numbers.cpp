/*
 * Parses and formats the figures the program reads and shows, with a TLocale supplying the decimal
 * and thousands separators. The integer readers share one template that rejects overflow.
 * ParseFloat rewrites its input into the plain form std::from_chars needs, and the whole-number,
 * stored-figure and default-value readers build on it. Formatting goes through std::to_chars and
 * then swaps in the locale's separators.
 */
#include "model/Numbers.h"

#include "model/Latin1.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tallvik {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename Int> std::optional<Int> ParseInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A lone sign, or blanks only, is no number.
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate negatively so that the smallest value fits too.
    Int value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return std::nullopt;
        }
        Int digit = text[i] - '0';
        // Checks that value * 10 - digit stays at or above the minimum before computing it; for
        // these negative operands, division toward zero gives the needed ceiling. For int32,
        // "2147483648" accumulates to exactly the minimum and is rejected only at the sign step.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so an unsigned text equal to its magnitude does
        // not fit.
        if (value == std::numeric_limits<Int>::min()) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

} // namespace

bool IsNumberText(std::string_view text, const TLocale& locale) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        // Characters are checked one by one, not their order, so "1-2" passes.
        if (!IsDigit(c) && c != '+' && c != '-' && c != locale.decimalSeparator) {
            return false;
        }
    }
    return true;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<std::int64_t> ParsePlayerId(std::string_view text) {
    // Digits only, so no sign or blank is allowed; 19 digits is the longest int64 text, and
    // ParseInt64 still rejects values above the maximum. "0" gives nothing, and "007" gives 7.
    if (text.empty() || text.size() > 19 ||
        text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::optional<std::int64_t> id = ParseInt64(text);
    return id && *id > 0 ? id : std::nullopt;
}

std::int32_t IntOfText(std::string_view text, std::int32_t fallback) {
    return ParseInt32(text).value_or(fallback);
}

std::optional<double> ParseFloat(std::string_view text, const TLocale& locale) {
    text = Trim(text);
    // Normalise to the form from_chars reads: no "+", "." as the decimal point.
    char buffer[128];
    // Each input character writes at most one byte, so a text shorter than the buffer always fits.
    if (text.empty() || text.size() >= sizeof buffer) {
        return std::nullopt;
    }
    std::size_t n = 0;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') {
        if (text[i] == '-') {
            buffer[n++] = '-';
        }
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            buffer[n++] = c;
        } else if ((c == '.' || c == locale.decimalSeparator) && !point) {
            point = true;
            buffer[n++] = '.';
        } else {
            break;
        }
    }
    if (!digits) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        buffer[n++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            buffer[n++] = text[i++];
        }
        std::size_t expDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++expDigits) {
            buffer[n++] = text[i];
        }
        if (expDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(buffer, buffer + n, value);
    // An out-of-range text such as "1e999" sets an error code and gives nothing rather than
    // infinity.
    if (ec != std::errc() || end != buffer + n || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> WholeOf(double value) {
    constexpr double kLargest = 9007199254740992.0; // 2^53
    if (!std::isfinite(value) || std::fabs(value) > kLargest) {
        return std::nullopt;
    }
    // The cast truncates toward zero: -2.7 gives -2.
    return static_cast<long long>(value);
}

std::optional<long long> WholeOfText(std::string_view text, const TLocale& locale) {
    std::optional<double> value = ParseFloat(text, locale);
    return value ? WholeOf(*value) : std::nullopt;
}

double FloatOfText(std::string_view text, const TLocale& locale) {
    return ParseFloat(text, locale).value_or(0.0);
}

double StoredFloatOfText(std::string_view text, const TLocale& locale) {
    TLocale either = locale;
    // Any comma makes ',' the point, and ParseFloat accepts '.' as well, so "3,25" and "3.25" both
    // give 3.25 under any locale.
    either.decimalSeparator = text.find(',') != std::string_view::npos ? ',' : '.';
    return FloatOfText(text, either);
}

std::string StoredTextInLocale(std::string_view text, const TLocale& locale) {
    std::string out(text);
    for (char& c : out) {
        if (c == ',' || c == '.') {
            c = locale.decimalSeparator;
            break; // a stored figure has one separator: its decimal point
        }
    }
    return out;
}

std::string FormatFixed(double value, int decimals, const TLocale& locale) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    char buffer[400];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // to_chars fails when the digits do not fit the buffer; the text is then "0".
    if (ec != std::errc()) {
        return "0";
    }
    std::string out(buffer, end);
    // A text made only of '-', '0' and '.' is a negative zero after rounding: -0.001 with two
    // decimals gives "-0.00", which is shown as "0.00".
    if (out.size() > 1 && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) {
        out.erase(0, 1); // no "-0,00"
    }
    std::size_t dot = out.find('.');
    if (dot != std::string::npos) {
        out[dot] = locale.decimalSeparator;
    }
    return out;
}

std::string FormatThousands(double value, const TLocale& locale) {
    std::string digits = FormatFixed(value, 0, locale);
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * locale.thousandsSeparator.size() + 1);
    if (negative) {
        out.push_back('-');
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose distance from the end is a multiple of three:
        // 1234567 with " " gives "1 234 567". The sign is removed first, so it never counts.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += locale.thousandsSeparator;
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string DurationText(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    std::int64_t h = seconds / 3600;
    std::int64_t m = (seconds - h * 3600) / 60;
    std::int64_t s = seconds - h * 3600 - m * 60;
    // Each field is padded to two digits, and hours of 100 or more keep all their digits: 3725
    // gives "01:02:05".
    auto field = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string out;
    if (h > 0) {
        out += field(h) + ":";
    }
    if (h > 0 || m > 0) {
        out += field(m) + ":";
    }
    return out + field(s);
}

double UnixToDateTime(std::int64_t seconds) {
    // Unix time 0 maps to day 25569, and 43200 seconds add half a day, giving 25569.5.
    return static_cast<double>(seconds) / 86400.0 + 25569.0;
}

std::string LocaliseDecimal(std::string_view text, const TLocale& locale) {
    // Only the first '.' is replaced; a text without one comes back unchanged.
    return ReplaceFirst(text, ".", std::string(1, locale.decimalSeparator));
}

} // namespace tallvik
