/*
 * Byte-wise helpers for Latin-1 text held in std::string: case mapping, case-blind search,
 * trimming, masking of control bytes, conversion to and from UTF-8, natural ordering, splitting,
 * replacing and percent-encoding. None keeps state. Bytes are cast to unsigned char wherever their
 * value matters, so bytes above 0x7F compare and index correctly. The split functions return views
 * into their argument, whose storage must outlive the result.
 */
#include "model/Latin1.h"

namespace tallvik {

char UpperLatin1(char c) {
    auto u = static_cast<unsigned char>(c);
    // Lower-case letters sit exactly 0x20 above their capitals in both ASCII and Latin-1, so é
    // (0xE9) becomes É (0xC9); 0xF7 is the division sign and 0xFF has no capital in Latin-1, so
    // both stay.
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) {
        return static_cast<char>(u - 0x20);
    }
    return c;
}

char LowerLatin1(char c) {
    auto u = static_cast<unsigned char>(c);
    // Mirror of UpperLatin1: 0xC0-0xDE except the multiplication sign 0xD7 gain 0x20, so É (0xC9)
    // gives é (0xE9).
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
        return static_cast<char>(u + 0x20);
    }
    return c;
}

std::string LowerLatin1(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = LowerLatin1(c);
    }
    return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperLatin1(a[i]) != UpperLatin1(b[i])) {
            return false;
        }
    }
    return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.size() > text.size()) {
        return std::string_view::npos;
    }
    // A from beyond the last possible start runs the loop zero times and gives npos; an empty
    // needle matches at from whenever from is at most the text size.
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (EqualsNoCase(text.substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    // The unsigned cast keeps bytes 0x80 and above, such as accented letters, from counting as
    // blanks.
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') {
        ++b;
    }
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') {
        --e;
    }
    return text.substr(b, e - b);
}

std::string PrintableLatin1(std::string_view latin1) {
    std::string out(latin1);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
            c = '?';
        }
    }
    return out;
}

namespace {

std::string PrintableUtf8(std::string_view utf8, bool keepLineFeeds) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // In UTF-8 the C1 controls U+0080-U+009F are the pairs C2 80 to C2 9F; the pair becomes
        // one '?', while other multibyte sequences pass through untouched.
        if (byte == 0xC2 && i + 1 < utf8.size() &&
            static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            out += '?'; // a C1 control, U+0080 to U+009F
            ++i;
        } else if ((byte < 0x20 && (byte != '\n' || !keepLineFeeds)) || byte == 0x7F) {
            out += '?';
        } else {
            out += utf8[i];
        }
    }
    return out;
}

} // namespace

std::string PrintableUtf8(std::string_view utf8) {
    return PrintableUtf8(utf8, true);
}

std::string PrintableUtf8Field(std::string_view utf8) {
    return PrintableUtf8(utf8, false);
}

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto c = static_cast<unsigned char>(utf8[i]);
        // Number of continuation bytes the lead byte announces; ASCII, stray continuation bytes
        // and F8-FF give 0 and are copied unchanged.
        std::size_t extra = c >= 0xF0 && c < 0xF8   ? 3
                            : c >= 0xE0 && c < 0xF0 ? 2
                            : c >= 0xC0 && c < 0xE0 ? 1
                                                    : 0;
        bool complete = extra > 0 && i + extra < utf8.size();
        // The lead byte keeps its low 5, 4 or 3 bits and each continuation byte adds six: C3 A9
        // gives 0x03 << 6 | 0x29 = 0xE9, é.
        char32_t cp = c & (0x3F >> extra);
        for (std::size_t k = 1; complete && k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(utf8[i + k]);
            complete = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // A truncated sequence or a bad continuation byte copies only the lead byte and resumes at
        // the next byte; a code point above 0xFF becomes one '?'.
        if (complete) {
            out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
            i += extra + 1;
        } else {
            out.push_back(static_cast<char>(c));
            ++i;
        }
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (char ch : latin1) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            utf8.push_back(ch);
        } else {
            // Bytes 0x80-0xFF become two bytes: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

int NaturalCompare(std::string_view a, std::string_view b) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            // Two runs of digits: by their value, whatever their length.
            std::size_t si = i, sj = j;
            // Leading zeros are skipped so runs compare by value: the shorter remaining run is the
            // smaller number, and equal lengths compare digit by digit.
            while (si < a.size() && a[si] == '0') {
                ++si;
            }
            while (sj < b.size() && b[sj] == '0') {
                ++sj;
            }
            std::size_t ei = si, ej = sj;
            while (ei < a.size() && digit(a[ei])) {
                ++ei;
            }
            while (ej < b.size() && digit(b[ej])) {
                ++ej;
            }
            if (ei - si != ej - sj) {
                return ei - si < ej - sj ? -1 : 1;
            }
            if (int c = a.substr(si, ei - si).compare(b.substr(sj, ej - sj)); c != 0) {
                return c < 0 ? -1 : 1;
            }
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // One text ran out while the other still has bytes: the longer is greater, so "a" precedes
    // "a1".
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    // Reached only when every run was equal in value: "007" and "7" then fall back to a plain
    // comparison.
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0; // "01" and "1": still an order
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string_view::npos;
         begin = end + 1) {
        fields.push_back(text.substr(begin, end - begin));
    }
    // The text after the last separator is always added, so a trailing separator gives a final
    // empty field.
    fields.push_back(text.substr(begin));
    return fields;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        // CR directly followed by LF counts as one break: "a\r\nb" gives "a", "b", while "a\n\nb"
        // keeps an empty line between them.
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string ReplaceFirst(std::string_view text, std::string_view what, std::string_view with) {
    std::string out(text);
    // An empty what would match at position 0 and insert with at the front, so the text comes back
    // as is.
    if (what.empty()) {
        return out;
    }
    std::size_t pos = out.find(what);
    if (pos != std::string::npos) {
        out.replace(pos, what.size(), with);
    }
    return out;
}

std::string PercentEncode(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High nibble, then low nibble, in upper-case hex: a space gives "%20", 0xE9 gives
            // "%E9".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

} // namespace tallvik
