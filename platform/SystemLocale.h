#pragma once

#include "model/TLocale.h"

#include <string>

namespace tallvik::platform {

// The user's regional settings as the system has them (LC_ALL, LC_NUMERIC, LC_TIME,
// LC_COLLATE, LANG). Unknown or unset settings give the "C" defaults.
TLocale ReadSystemLocale();

// The locale name in force for a category ("LC_MESSAGES"): the first of LC_ALL, the category's
// own variable and LANG that is set, else "C".
std::string LocaleNameFor(const char* category);

} // namespace tallvik::platform
