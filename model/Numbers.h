#pragma once

// Reading and writing the figures the program shows. The service writes decimals with ".",
// the program with the user's separator; reading accepts both.

#include "model/TLocale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallvik {

// Not empty, and every character a digit, "+", "-" or the locale's decimal separator.
// Player ids and player sections are recognised by this.
bool IsNumberText(std::string_view text, const TLocale& locale);

// A whole decimal number: optional leading blanks, optional sign, digits, nothing else.
// Nothing when the text is not such a number or does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// A player id as the live server list and the settings give it: digits alone, from 1 up to the
// largest 64-bit number; nothing for anything else. One reader, so an id the list gives is
// always one the lookup can find.
std::optional<std::int64_t> ParsePlayerId(std::string_view text);

// The number of a text: 0 (or the given default) when it is empty or not a number.
std::int32_t IntOfText(std::string_view text, std::int32_t fallback = 0);

// A decimal number with "." or the locale's separator as the decimal point, optional sign and
// exponent, blanks around it allowed; read at full precision.
std::optional<double> ParseFloat(std::string_view text, const TLocale& locale);
double FloatOfText(std::string_view text, const TLocale& locale);
// A score or count as a whole number: its text read as above and rounded toward zero. Nothing
// when the text is empty, no number, or one no score can be (beyond 2^53, where a double no
// longer holds every whole number, or not finite).
std::optional<long long> WholeOfText(std::string_view text, const TLocale& locale);
// The same for a figure already read: nothing when it cannot be a whole count.
std::optional<long long> WholeOf(double value);
// A figure Players.ini kept from the last saved exit: written with the separator of whatever
// locale that run had, so "." and "," are both read as the decimal point (at full precision).
double StoredFloatOfText(std::string_view text, const TLocale& locale);
// The stored figure's text with the locale's separator, as this run writes its own figures.
std::string StoredTextInLocale(std::string_view text, const TLocale& locale);

// "%2.2f" and its siblings: fixed decimals, rounded, the locale's decimal separator, no
// thousands separators.
std::string FormatFixed(double value, int decimals, const TLocale& locale);

// "%.0n": rounded to a whole number, with the locale's thousands separators.
std::string FormatThousands(double value, const TLocale& locale);

// Seconds as hours:minutes:seconds with the leading zero fields left out: 0 -> "00",
// 61 -> "01:01", 3600 -> "01:00:00". Negative counts are shown as 0.
std::string DurationText(std::int64_t seconds);

// Unix seconds as a day count since 1899-12-30 00:00 (the program's date-time).
double UnixToDateTime(std::int64_t seconds);

// Replaces the first "." by the locale's separator (the per-round figures are shown so).
std::string LocaliseDecimal(std::string_view text, const TLocale& locale);

} // namespace tallvik
