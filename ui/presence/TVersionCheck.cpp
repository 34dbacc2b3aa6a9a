#include "ui/presence/TVersionCheck.h"

namespace tallvik {

TVersionStatus TVersionCheck::Check() {
    return {OwnVersion(fileVersion_), "", true};
}

std::string OwnVersion(std::string_view fileVersion) {
    std::size_t first = fileVersion.find('.');
    if (first == std::string_view::npos) {
        return std::string(fileVersion);
    }
    std::size_t second = fileVersion.find('.', first + 1);
    return std::string(fileVersion.substr(0, second));
}

std::string UpToDateCaption(std::string_view ownVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion);
}

std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion) + "                <<<<<  NB!! >>>>>" +
           "     Ny versjon " + std::string(latestVersion) + " tilgjengelig! Trykk \"Last ned\"!";
}

} // namespace tallvik
