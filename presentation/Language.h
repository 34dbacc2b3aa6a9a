#pragma once

#include <string>

namespace tallvik {

// The language of the program's texts: the setting when it names one ("en" or "nb"), else the
// system's: English for en_*, Norwegian for every other or unset locale.
std::string ChooseLanguage(const std::string& setting, const std::string& systemLocale);

} // namespace tallvik
