#pragma once

// Helpers for the program's 8-bit text (Latin-1 bytes held in std::string).

#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// Upper-case letter of a Latin-1 byte (a-z and the accented letters à-þ, but not ÷ or ß).
char UpperLatin1(char c);
// Lower-case letter of a Latin-1 byte (A-Z and À-Þ, but not ×).
char LowerLatin1(char c);
// The text in lower case, byte by byte.
std::string LowerLatin1(std::string_view text);

// Equality without regard to letter case, as the settings file and the reference tables want.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Position of the first occurrence of needle in text without regard to case, or npos.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from = 0);

// Removes leading and trailing spaces and control characters (every byte up to ' ').
std::string_view Trim(std::string_view text);

// UTF-8 from outside (XML, the system) as Latin-1. A character outside Latin-1 becomes '?';
// a malformed UTF-8 byte is taken as Latin-1.
std::string Utf8ToLatin1(std::string_view utf8);

// Latin-1 (the program's 8-bit text: nicks, service messages) as UTF-8, for the error messages
// and everything else that leaves the program as Unicode text.
std::string Latin1ToUtf8(std::string_view latin1);

// Text safe to print on a terminal: every control character (C0, DEL and the C1 range
// 0x80-0x9F, which a terminal may read as the start of an escape sequence) becomes '?'.
std::string PrintableLatin1(std::string_view latin1);
// The same for UTF-8 text (C1 characters as their two-byte sequences); line breaks stay.
std::string PrintableUtf8(std::string_view utf8);
// The same for one field of a line (a cell of a table): line breaks become '?' too, so a name
// can never start a line of its own.
std::string PrintableUtf8Field(std::string_view utf8);

// The fields of a text between the separators ("a::b" gives "a", "", "b"; "" gives one empty
// field).
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// Text compared as people read the numbers in it: "Server 2" before "Server 10", a run of
// digits by its value (leading zeros aside), the rest byte by byte. Negative, zero or positive.
int NaturalCompare(std::string_view a, std::string_view b);

// The lines of a text, split at CR LF, LF or CR; a break at the very end makes no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Replaces the first occurrence of what (matched with case); unchanged when it is absent.
std::string ReplaceFirst(std::string_view text, std::string_view what, std::string_view with);

// RFC 3986 percent-encoding, byte by byte: letters, digits and "-._~" stay, every other byte
// becomes %XX. Makes a nick or id safe inside a URL and inside a quoted script string.
std::string PercentEncode(std::string_view bytes);

} // namespace tallvik
