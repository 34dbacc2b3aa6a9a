#pragma once

#include "service/FetchPage.h"

#include <string>

namespace tallvik {

class TdmPlayerData;

// The server-browser site, the source of who is playing right now: one search page per player,
// read by the online pattern. Without an address nothing is fetched.
class TServerBrowser {
public:
    explicit TServerBrowser(std::string url = {}) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    // The site's player search for a nick, the nick percent-encoded.
    std::string SearchUrl(const std::string& nick) const;

    // Looks the player up and fills its online fields from the page. Nothing is sent for an
    // unknown player or an empty nick (an empty search would match whoever the site lists
    // first); false then, and when the page could not be fetched or read: the online check
    // keeps quiet about its failures.
    bool Check(TdmPlayerData& data, const std::string& pid, const FetchPage& fetch) const;

private:
    std::string url_;
};

} // namespace tallvik
