#pragma once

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

// The version check the start-up runs. This one publishes nothing, so the program is always up
// to date; the home site's check takes its place through the same interface.
class TVersionCheck {
public:
    explicit TVersionCheck(std::string fileVersion) : fileVersion_(std::move(fileVersion)) {}
    virtual ~TVersionCheck() = default;
    virtual TVersionStatus Check();

    // The program's version as the build gives it ("1.0.0.0").
    const std::string& FileVersion() const { return fileVersion_; }

private:
    std::string fileVersion_;
};

// Major and minor number of a version text joined by a point: "2.5.0.0" gives "2.5".
std::string OwnVersion(std::string_view fileVersion);

// The window captions of the start-up.
std::string UpToDateCaption(std::string_view ownVersion);
std::string NewerVersionCaption(std::string_view ownVersion, std::string_view latestVersion);

} // namespace tallvik
