#pragma once

// The one place where the program's texts cross into Qt and back.
//
// Below ui/ a std::string holds one of two encodings, by what it is:
// - data (nicks, server names and maps, player ids, stored figures, settings, the news, the
//   program's own Norwegian texts): 8-bit Latin-1, byte for byte as the service and
//   Players.ini carry it;
// - error messages (what a TallvikError or a system error says) and file paths: UTF-8.
// Every label, hint and message box that shows text from the network or a file shows it as
// plain text: it never becomes markup, a link or a picture.

#include <QString>

#include <string>
#include <string_view>

class QLabel;

namespace tallvik {

// 8-bit Latin-1 text as Qt holds it, and back (letters beyond Latin-1 become "?").
QString Latin1Text(std::string_view latin1);
std::string ToLatin1(const QString& text);
// UTF-8 text (error messages, paths) as Qt holds it; bytes that are no UTF-8 are read as
// Latin-1, so a letter never becomes a replacement character.
QString Utf8Text(std::string_view utf8);

// Shows the text in the label as it is: no rich text, whatever it looks like.
void SetPlainText(QLabel* label, const QString& text);
// A tooltip that shows the text as it is (Qt guesses rich text in tooltips otherwise).
QString PlainToolTip(const QString& text);

} // namespace tallvik
