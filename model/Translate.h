#pragma once

// The program's own texts in the user's language. The window installs Qt's translator and
// points this hook at it; the layers without Qt ask through Tr. Without a hook (the tests,
// Norwegian) every text is returned as written. Texts are UTF-8.

#include <initializer_list>
#include <string>

// Marks a text for translation where it is written; it is translated where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace tallvik {

using TranslateHook = std::string (*)(const char* context, const char* text);
void SetTranslateHook(TranslateHook hook);

// The text in the user's language; its %1, %2... stay for the caller to fill with Fill.
std::string Tr(const char* context, const char* text);
// The text with %1 replaced by the first value, %2 by the second and so on, in one pass: a
// value holding "%2" stays as it is.
std::string Fill(const std::string& text, std::initializer_list<std::string> values);

} // namespace tallvik
