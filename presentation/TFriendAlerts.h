#pragma once

#include "model/TdmPlayerData.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tallvik {

// When to tell the user that a friend started playing: a followed player (not the main one)
// who was offline at the last check and is online now, at most once per player in ten minutes.
// The first check only learns who is online.
class TFriendAlerts {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kQuietTime{10};

    struct Alert {
        std::string pid;
        std::string text; // "<nick> spiller nå på <server> (<map>)", 8-bit text
        // Where the friend was seen: "Bli med" on the notice joins that server.
        std::string nick;
        std::string address;
        std::string map;
    };

    std::vector<Alert> Update(const TdmPlayerData& data, const std::string& mainId,
                              Clock::time_point now);

    // The alert's text: the server's name without its player slots.
    static std::string AlertText(const TPlayer& player);

private:
    bool first_ = true;
    std::map<std::string, bool> online_;
    std::map<std::string, Clock::time_point> lastAlert_;
};

// A notification's text for a service that reads markup (a subset of HTML: links, pictures,
// bold): every character that markup would act on is written as an entity, so a server named
// "<a href=…>" or "<img src=file:///…>" stays text. UTF-8 in and out.
std::string NotificationMarkupText(std::string_view text);

} // namespace tallvik
