/*
 * Runs the start-up version check and formats its texts. Check fetches the version page and
 * extracts a version with the caller's matcher, then compares it with the program's own
 * major.minor. Because fetch and match are passed in, the check stays testable; any failure leaves
 * the program up to date. The remaining functions build the news text and the window captions.
 */
#include "ui/presence/TVersionCheck.h"

#include "model/Latin1.h"

#include <exception>

namespace tallvik {

// The status begins up to date with no latest version, and is returned unchanged without a home
// URL, fetch or match.
TVersionStatus TVersionCheck::Check(const FetchPage& fetch, const MatchVersion& match) {
    TVersionStatus status{OwnVersion(fileVersion_), "", true};
    if (homeUrl_.empty() || !fetch || !match) {
        return status;
    }
    try {
        if (std::optional<std::string> page = fetch(VersionPageUrl())) {
            status.latestVersion = match(*page);
        }
    } catch (const std::exception&) {
        status.latestVersion.clear(); // the check keeps quiet about its failures
    }
    // No page, no match or a caught exception leaves latest empty, which counts as up to date.
    status.upToDate = IsUpToDate(status.ownVersion, status.latestVersion);
    return status;
}

bool IsUpToDate(std::string_view own, std::string_view latest) {
    return latest.empty() || latest == own;
}

std::string NewsLines(std::string_view text) {
    std::string joined;
    bool first = true;
    for (std::string_view line : SplitLines(text)) {
        // With lines "A" and "B" this gives "A\r\n" then "\tB\r\n\r\n".
        joined += first ? std::string(line) + "\r\n" : "\t" + std::string(line) + "\r\n\r\n";
        first = false;
    }
    return joined;
}

std::string OwnVersion(std::string_view fileVersion) {
    // The first two parts joined by "."; "3" gives "3." (its second part is empty).
    std::size_t first = fileVersion.find('.');
    std::string_view major = fileVersion.substr(0, first);
    std::string_view rest = first == std::string_view::npos ? std::string_view() : fileVersion.substr(first + 1);
    return std::string(major) + "." + std::string(rest.substr(0, rest.find('.')));
}

std::string UpToDateCaption(std::string_view ownVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion);
}

std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion) {
    return "Tallvik - Ver. " + std::string(ownVersion) + "                <<<<<  NB!! >>>>>" +
           "     Ny versjon " + std::string(latestVersion) + " tilgjengelig! Trykk \"Last ned\"!";
}

} // namespace tallvik
