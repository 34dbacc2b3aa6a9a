/*
 * Checks the number text helpers against tables of cases and prints each input on failure so the
 * failing row is named. Where the locale matters, each case runs under both a decimal-comma and a
 * decimal-point locale. The tests cover recognising number text, strict 32- and 64-bit integer
 * parsing, decimal parsing, fixed and thousands formatting, duration text and the conversion of
 * Unix seconds to day counts.
 */
#include "model/Numbers.h"

#include <gtest/gtest.h>

using namespace tallvik;

namespace {
// Both locales are built once and shared by every test. Under kComma "1,5" counts as a number and
// "1.5" does not, and under kPoint the reverse holds.
const TLocale kComma = TLocale::WithDecimalComma();
const TLocale kPoint = TLocale::WithDecimalPoint();
} // namespace

// A sign is accepted, even "+-1", but an inner space, an empty text or a lone non-digit byte is
// not a number in either locale.
TEST(NumberText, RecognisesPlayerIds) {
    struct Case {
        const char* text;
        bool comma, point;
    } cases[] = {
        {"45298761", true, true},    {"", false, false},      {"settings", false, false},
        {"Formstate", false, false}, {"+-1", true, true},     {"1,5", true, false},
        {"1.5", false, true},        {"12 34", false, false}, {"\xA4", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumberText(c.text, kComma), c.comma) << c.text;
        EXPECT_EQ(IsNumberText(c.text, kPoint), c.point) << c.text;
    }
}

// Leading spaces and one plus sign are accepted, while a trailing space, a fraction, a lone sign
// or anything outside INT32_MIN..INT32_MAX gives nullopt. IntOfText falls back to its default,
// which is 0 unless one is given.
TEST(NumberOfText, IntegersAreStrict32Bit) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"-17", -17},
        {"+5", 5},
        {"  42", 42},
        {"42 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
    }
    EXPECT_EQ(IntOfText("junk"), 0);
    EXPECT_EQ(IntOfText("junk", -1), -1);
    EXPECT_EQ(ParseInt64("4294967295"), 4294967295LL);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

// The point is always accepted, and the locale's separator is accepted as well, so "19,85" parses
// only under kComma. Surrounding spaces and exponents are allowed, but inf, nan and an overflowing
// "1e999" are rejected.
TEST(NumberOfText, DecimalsAcceptPointAndLocaleSeparator) {
    struct Case {
        const char* text;
        std::optional<double> comma, point;
    } cases[] = {
        {"19.85", 19.85, 19.85},
        {"19,85", 19.85, std::nullopt},
        {"-0.5", -0.5, -0.5},
        {" 3 ", 3.0, 3.0},
        {"1e3", 1000.0, 1000.0},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFloat(c.text, kComma), c.comma) << c.text;
        EXPECT_EQ(ParseFloat(c.text, kPoint), c.point) << c.text;
    }
    // A million nines overflows a double, and FloatOfText gives 0.0 for it.
    EXPECT_EQ(FloatOfText(std::string(1'000'000, '9'), kPoint), 0.0);
}

// The value is rounded to the given decimals and padded with zeros. For example, 59.50413223 with
// 4 decimals becomes "59,5041". A tiny negative value rounds to "0.00" with no minus sign, and
// 1e300 is written out digit by digit.
TEST(Formats, FixedDecimalsUseTheLocaleSeparator) {
    EXPECT_EQ(FormatFixed(12, 2, kComma), "12,00");
    EXPECT_EQ(FormatFixed(2.5, 2, kPoint), "2.50");
    EXPECT_EQ(FormatFixed(59.50413223, 4, kComma), "59,5041");
    EXPECT_EQ(FormatFixed(2.5, 3, kComma), "2,500");
    EXPECT_EQ(FormatFixed(-0.0001, 2, kPoint), "0.00");
    EXPECT_EQ(FormatFixed(1e300, 2, kPoint).substr(0, 4), "1000");
}

// The value is rounded to a whole number first, so 1234567.6 gives "1,234,568". The grouping
// character comes from the locale, and with an empty separator the digits stay ungrouped.
TEST(Formats, WholeNumbersGetThousandsSeparators) {
    EXPECT_EQ(FormatThousands(0, kPoint), "0");
    EXPECT_EQ(FormatThousands(999, kPoint), "999");
    EXPECT_EQ(FormatThousands(1234567.6, kPoint), "1,234,568");
    EXPECT_EQ(FormatThousands(-12000, kComma), "-12 000");
    TLocale none = kPoint;
    none.thousandsSeparator.clear();
    EXPECT_EQ(FormatThousands(1234567, none), "1234567");
}

// Below a minute only two-digit seconds are shown, minutes appear from 60 seconds, and hours have
// no cap at 24. For example, 1131*3600+33*60+3 seconds gives "1131:33:03". Negative input gives
// "00".
TEST(Formats, DurationText) {
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {
        {0, "00"},          {59, "59"},         {61, "01:01"},
        {3600, "01:00:00"}, {3661, "01:01:01"}, {1131 * 3600 + 33 * 60 + 3, "1131:33:03"},
        {-5, "00"},         {600, "10:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationText(c.seconds), c.text) << c.seconds;
    }
}

// Zero seconds maps to 25569.0, and 129600 seconds (1.5 days) adds 1.5, so each 86400 seconds is
// one day.
TEST(Formats, UnixSecondsBecomeDayCounts) {
    EXPECT_DOUBLE_EQ(UnixToDateTime(0), 25569.0);
    EXPECT_DOUBLE_EQ(UnixToDateTime(86400 + 43200), 25570.5);
}
