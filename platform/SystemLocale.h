#pragma once

#include "model/TLocale.h"

namespace tallvik::platform {

// The user's regional settings as the system has them (LC_ALL, LC_NUMERIC, LC_TIME,
// LC_COLLATE, LANG). Unknown or unset settings give the "C" defaults.
TLocale ReadSystemLocale();

} // namespace tallvik::platform
