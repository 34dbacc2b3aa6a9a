#include "model/Latin1.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tallvik;
using namespace std::string_literals;

TEST(Latin1, CaseAndTrim) {
    EXPECT_TRUE(EqualsNoCase("Settings", "SETTINGS"));
    EXPECT_TRUE(EqualsNoCase("\xE6rlig", "\xC6RLIG")); // æ and Æ
    EXPECT_FALSE(EqualsNoCase("\xF7", "\xD7"));        // ÷ and × are not letters
    EXPECT_FALSE(EqualsNoCase("ab", "abc"));
    EXPECT_EQ(FindNoCase("x(?p<a>", "(?P<"), 1u);
    EXPECT_EQ(Trim(" \t\0 a b \r\n"s), "a b");
}

TEST(Latin1, ConversionsAndSplitting) {
    EXPECT_EQ(Utf8ToLatin1("\xC3\x86rlig \xE2\x82\xAC"), "\xC6rlig ?"); // Æ stays, € does not fit
    EXPECT_EQ(Utf8ToLatin1("\xC3"), "\xC3");                            // cut sequence: as it is
    EXPECT_EQ(Utf8ToLatin1("\xC6rlig"), "\xC6rlig");                    // already Latin-1
    EXPECT_EQ(SplitLines("a\r\nb\rc\nd\n"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("\n\nx"), (std::vector<std::string_view>{"", "", "x"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(SplitFields("a::b", ':'), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(SplitFields("", ','), (std::vector<std::string_view>{""}));
    EXPECT_EQ(SplitFields("x\xA4", '\xA4'), (std::vector<std::string_view>{"x", ""}));
    EXPECT_EQ(ReplaceFirst("a.b.c", ".", ","), "a,b.c");
    EXPECT_EQ(ReplaceFirst("abc", "", "x"), "abc");
}

TEST(Latin1, PercentEncodingLeavesNothingThatAScriptOrQueryReads) {
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(PercentEncode("a\" . system(\"id\") . \""),
              "a%22%20.%20system%28%22id%22%29%20.%20%22");
    EXPECT_EQ(PercentEncode("$x\\&=?#%"), "%24x%5C%26%3D%3F%23%25");
    EXPECT_EQ(PercentEncode("\xC6\xA4\0"s), "%C6%A4%00");
}

TEST(Latin1, TextForATerminalHasNoControlCharacterLeft) {
    // An escape sequence that sets the terminal's title, a bell, DEL and the C1 "CSI".
    EXPECT_EQ(PrintableLatin1("Vet\x1B]0;pwned\x07 \x7F\x9B"
                              "2J \xC6rlig"),
              "Vet?]0;pwned? ??2J \xC6rlig");
    EXPECT_EQ(PrintableUtf8("a\x1B[2Jb\n\xC2\x9B"
                            "c \xC3\x86"),
              "a?[2Jb\n?c \xC3\x86");
    // A field of a line: a line feed or carriage return cannot start a forged line.
    EXPECT_EQ(PrintableUtf8Field("Server\nFake  64/64\r\x1B"), "Server?Fake  64/64??");
}

TEST(Latin1, NaturalOrderReadsTheNumbersInATextByTheirValue) {
    std::vector<std::string> names = {"Server 100", "Server 2", "Server 10", "Server 1",
                                      "server 3",   "Alpha",    "Server 02", "Server"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalCompare(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Server", "Server 1", "Server 02",
                                               "Server 2", "Server 10", "Server 100", "server 3"}));
    // Digits beyond any integer type are still ordered, by length then digit by digit.
    EXPECT_LT(NaturalCompare("x99999999999999999999", "x100000000000000000000"), 0);
    EXPECT_EQ(NaturalCompare("same", "same"), 0);
}
