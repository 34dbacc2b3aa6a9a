#pragma once

#include "model/TLocale.h"

#include <string>

namespace tallvik {

// Puts the program's texts in the chosen language for the rest of the run: "en" installs the
// English translation (built into the program) for the windows and the layers without Qt;
// "nb" keeps the Norwegian they are written in. Returns the language in effect.
std::string InstallLanguage(const std::string& language);
// The language in effect: "en" or "nb".
std::string CurrentLanguage();
// The system's locale name ("en_GB", "nb_NO", "C") as the language choice reads it.
std::string SystemLocaleName();

// The number and date forms that go with the language in effect, from Qt's locale data (which
// knows every language whether or not the C library has the locale installed): the system's
// own where it speaks that language, else the language's usual ones (Norwegian Bokmål in
// Norway, English in the United Kingdom). The collation stays the system's. So one window
// never mixes a Norwegian text with a US date.
TLocale LocaleForLanguage(const std::string& language, TLocale system);

// Qt's own texts (standard buttons, file and colour dialogs) in that language, from the Qt
// translations Debian ships; nothing when they are not installed.
void InstallQtTranslations(const std::string& language);

} // namespace tallvik
