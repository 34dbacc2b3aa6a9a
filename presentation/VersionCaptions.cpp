/*
 * Builds the two start-up window captions from version texts: the plain one, and one that also
 * announces the newer published version.
 */
#include "presentation/VersionCaptions.h"

namespace tallvik {

std::string UpToDateCaption(std::string_view ownVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion);
}

std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion) + "                <<<<<  NB!! >>>>>" +
           "     Ny versjon " + std::string(latestVersion) + " tilgjengelig! Trykk \"Last ned\"!";
}

} // namespace tallvik
