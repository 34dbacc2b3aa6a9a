#include "service/THomeSite.h"

#include "model/Latin1.h"

#include <exception>

namespace tallvik {

TVersionStatus THomeSite::CheckVersion(const FetchPage& fetch, const MatchPage& match) {
    TVersionStatus status{OwnVersion(fileVersion_), "", true};
    if (homeUrl_.empty() || !fetch || !match) {
        return status;
    }
    // What the fetch throws (the window closing meanwhile) is the caller's; a page that does
    // not read counts as nothing published: the check keeps quiet about its failures.
    if (std::optional<std::string> page = fetch(VersionPageUrl())) {
        try {
            status.latestVersion = match(*page);
        } catch (const std::exception&) {
            status.latestVersion.clear();
        }
        if (!IsVersionText(status.latestVersion)) {
            status.latestVersion.clear();
        }
    }
    status.upToDate = IsUpToDate(status.ownVersion, status.latestVersion);
    return status;
}

std::optional<std::string> THomeSite::ReadNews(const FetchPage& fetch, const MatchPage& matchNews) {
    if (homeUrl_.empty() || !fetch || !matchNews) {
        return std::nullopt;
    }
    std::optional<std::string> text = fetch(NewsUrl());
    if (!text) {
        return std::nullopt;
    }
    try {
        return matchNews(NewsLines(*text));
    } catch (const std::exception&) {
        return std::nullopt; // the news keep quiet about their failures
    }
}

bool IsVersionText(std::string_view text) {
    if (text.empty() || text.size() > kMaxVersionLength) {
        return false;
    }
    bool digit = false;
    for (unsigned char c : text) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            return false;
        }
        digit |= c >= '0' && c <= '9';
    }
    return digit;
}

bool IsUpToDate(std::string_view own, std::string_view latest) {
    return latest.empty() || latest == own;
}

std::string NewsLines(std::string_view text) {
    std::string joined;
    bool first = true;
    for (std::string_view line : SplitLines(text)) {
        joined += first ? std::string(line) + "\r\n" : "\t" + std::string(line) + "\r\n\r\n";
        first = false;
    }
    return joined;
}

std::string OwnVersion(std::string_view fileVersion) {
    // The first two parts joined by "."; "3" gives "3." (its second part is empty).
    std::size_t first = fileVersion.find('.');
    std::string_view major = fileVersion.substr(0, first);
    std::string_view rest =
        first == std::string_view::npos ? std::string_view() : fileVersion.substr(first + 1);
    return std::string(major) + "." + std::string(rest.substr(0, rest.find('.')));
}

} // namespace tallvik
