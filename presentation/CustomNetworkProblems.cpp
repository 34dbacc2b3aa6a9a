/*
 * Collects the texts that say why an own server's address or header lines cannot be used. An
 * address counts as unusable when CustomNetworkUrl turns it into an empty string, and header lines
 * when HeaderLinesUsable rejects them, so the result holds at most one address text and one header
 * text.
 */
#include "presentation/CustomNetworkProblems.h"

#include "model/Translate.h"
#include "service/TNetwork.h"

namespace tallvik {

std::vector<std::string> CustomNetworkProblems(const std::string& address,
                                               const std::string& headers, CustomAddress need) {
    std::vector<std::string> problems;
    // With Required, an empty address is a problem too. With Optional, an empty address passes,
    // and only a non-empty one that fails is reported below, so the two address texts never appear
    // together.
    if (need == CustomAddress::Required && (address.empty() || CustomNetworkUrl(address).empty())) {
        problems.push_back(
            Tr("CustomNetworkProblems",
               "Egen server trenger en adresse som begynner med http:// eller https:// og har et "
               "vertsnavn, eventuelt med en port fra 1 til 65535."));
    } else if (!address.empty() && CustomNetworkUrl(address).empty()) {
        problems.push_back(Tr("CustomNetworkProblems",
                              "Adressen må begynne med http:// eller https:// og ha et vertsnavn, "
                              "eventuelt med en port fra 1 til 65535."));
    }
    if (!HeaderLinesUsable(headers)) {
        problems.push_back(Tr("CustomNetworkProblems",
                              "Hver hodelinje må være «Navn: verdi», uten kontrolltegn."));
    }
    return problems;
}

} // namespace tallvik
