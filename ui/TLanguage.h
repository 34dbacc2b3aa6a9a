#pragma once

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

} // namespace tallvik
