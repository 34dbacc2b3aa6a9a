// The statistics networks: their addresses, headers and the user's own network.
#include "service/TNetwork.h"

#include <gtest/gtest.h>

using namespace tallvik;

TEST(Network, ProfilesAddressesAndHeaders) {
    TNetwork hub = NetworkById("bf2hub", {}, "");
    EXPECT_EQ(hub.statsUrl, "http://official.ranking.bf2hub.com");
    EXPECT_EQ(hub.headers, (std::vector<std::string>{"Host: BF2web.gamespy.com",
                                                     "User-Agent: GameSpyHTTP/1.0"}));
    TNetwork play = NetworkById("PlayBF2", {}, "");
    EXPECT_EQ(play.statsUrl, "http://bf2web.playbf2.ru");
    EXPECT_TRUE(play.headers.empty());
    EXPECT_EQ(NetworkById("no such", {}, "").id, "playbf2");
    // TALLVIK_STATS_URL takes every network's address; each keeps its headers.
    TNetwork local = NetworkById("bf2hub", {}, "http://127.0.0.1:8080");
    EXPECT_EQ(local.statsUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(local.headers.size(), 2u);
    // The custom one: the backend's documented address with /ASP/, or the host alone.
    EXPECT_EQ(NetworkById("custom", {"http://stats.example.org/ASP/", ""}, "").statsUrl,
              "http://stats.example.org");
    EXPECT_EQ(NetworkById("custom", {"https://stats.example.org:8443", ""}, "").statsUrl,
              "https://stats.example.org:8443");
    EXPECT_EQ(NetworkById("custom", {"file:///etc/passwd", ""}, "").statsUrl, "");
    EXPECT_EQ(NetworkById("custom", {"http://a b", ""}, "").statsUrl, "");
}

TEST(Network, HeaderLinesCannotAddALine) {
    EXPECT_EQ(ParseHeaderLines(
                  "X-Key: 1| Host: stats.local |bad line|: empty|Bad Name: x|X-A: a\r\nX-B: b"),
              (std::vector<std::string>{"X-Key: 1", "Host: stats.local"}));
    EXPECT_TRUE(ParseHeaderLines("").empty());
    // A NUL would cut the line where libcurl reads it; no control byte but a tab passes.
    using namespace std::string_literals;
    EXPECT_EQ(ParseHeaderLines("X-A: a\0b|X-B: b\x1B|X-C: c\x7F|X-D: tab\there"s),
              (std::vector<std::string>{"X-D: tab\there"}));
    EXPECT_FALSE(HeaderLinesUsable("X-A: a|bad line"));
    EXPECT_TRUE(HeaderLinesUsable(" X-A: a | Host: h |"));
}
