#pragma once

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

// The version check the start-up runs: the home site's version page against the program's own
// version. Without a home site nothing is fetched and the program is up to date.
class TVersionCheck {
public:
    // The page at the address, or nothing when it could not be fetched.
    using FetchPage = std::function<std::optional<std::string>(const std::string& url)>;
    // The version the page names; empty when it names none.
    using MatchVersion = std::function<std::string(std::string_view page)>;

    explicit TVersionCheck(std::string fileVersion, std::string homeUrl = {})
        : fileVersion_(std::move(fileVersion)), homeUrl_(std::move(homeUrl)) {}
    virtual ~TVersionCheck() = default;
    virtual TVersionStatus Check(const FetchPage& fetch, const MatchVersion& match);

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

// Up to date when nothing was published, or exactly the own version was (letter case and
// blanks count: any other text, a lower one too, is news).
bool IsUpToDate(std::string_view own, std::string_view latest);

// The news text as the news pattern reads it: the first line as it is, every later line
// indented by a TAB and followed by an empty line; every line ends in CR LF.
std::string NewsLines(std::string_view text);

// Major and minor number of a version text joined by a point: "2.5.0.0" gives "2.5".
std::string OwnVersion(std::string_view fileVersion);

// The window captions of the start-up.
std::string UpToDateCaption(std::string_view ownVersion);
std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion);

} // namespace tallvik
