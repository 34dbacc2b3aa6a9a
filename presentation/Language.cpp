/*
 * Picks "en" or "nb": a setting of either wins; otherwise English only for system locales such as
 * "en", "en_GB", "en-US" or "en.UTF-8", not "eng".
 */
#include "presentation/Language.h"

namespace tallvik {

std::string ChooseLanguage(const std::string& setting, const std::string& systemLocale) {
    if (setting == "en" || setting == "nb") {
        return setting;
    }
    bool english = systemLocale.size() >= 2 && systemLocale.compare(0, 2, "en") == 0 &&
                   (systemLocale.size() == 2 || systemLocale[2] == '_' || systemLocale[2] == '-' ||
                    systemLocale[2] == '.');
    return english ? "en" : "nb";
}

} // namespace tallvik
