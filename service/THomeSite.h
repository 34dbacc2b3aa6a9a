#pragma once

#include "service/FetchPage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tallvik {

// What the start-up learns about versions: the program's own, the newest published one, and
// whether the program is up to date.
struct TVersionStatus {
    std::string ownVersion;    // major.minor of the running program
    std::string latestVersion; // as published; empty when nothing was found
    bool upToDate = true;
};

// The program's home site: the version page the start-up checks, the news of the latest version
// and the installer. Without a home site nothing is fetched: the program is up to date and
// there is no news.
class THomeSite {
public:
    using FetchPage = tallvik::FetchPage;
    // The text a pattern reads from a page; empty when it finds none.
    using MatchPage = std::function<std::string(std::string_view page)>;

    explicit THomeSite(std::string fileVersion, std::string homeUrl = {})
        : fileVersion_(std::move(fileVersion)), homeUrl_(std::move(homeUrl)) {}
    virtual ~THomeSite() = default;

    // The version page against the program's own version; failures count as up to date.
    virtual TVersionStatus CheckVersion(const FetchPage& fetch, const MatchPage& matchVersion);
    // The news as the news pattern reads them; nothing when there is no home site or the page
    // could not be fetched (the news keep quiet about their failures).
    std::optional<std::string> ReadNews(const FetchPage& fetch, const MatchPage& matchNews);

    // The program's version as the build gives it ("1.0.0.0").
    const std::string& FileVersion() const { return fileVersion_; }
    const std::string& HomeUrl() const { return homeUrl_; }
    std::string VersionPageUrl() const { return homeUrl_ + "/versjon/tallvik.html"; }
    std::string NewsUrl() const { return homeUrl_ + "/versjon/news.txt"; }
    std::string InstallerUrl() const { return homeUrl_ + "/download/Tallvik_Setup.exe"; }

private:
    std::string fileVersion_;
    std::string homeUrl_;
};

// A published version the caption can show: 1 to 32 printable Latin-1 characters with a digit
// among them. Anything else counts as nothing published.
constexpr std::size_t kMaxVersionLength = 32;
bool IsVersionText(std::string_view text);

// Up to date when nothing was published, or exactly the own version was (letter case and
// blanks count: any other text, a lower one too, is news).
bool IsUpToDate(std::string_view own, std::string_view latest);

// The news text as the news pattern reads it: the first line as it is, every later line
// indented by a TAB and followed by an empty line; every line ends in CR LF.
std::string NewsLines(std::string_view text);

// Major and minor number of a version text joined by a point: "2.5.0.0" gives "2.5".
std::string OwnVersion(std::string_view fileVersion);

} // namespace tallvik
