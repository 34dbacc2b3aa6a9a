// The window's HTTP client against the local simulator: redirects are followed a few times, and
// never from https to http.
#include "platform/THttpClient.h"
#include "tools/simulator/TServiceSimulator.h"

#include <gtest/gtest.h>

using tallvik::platform::RedirectProtocols;
using tallvik::platform::THttpClient;

TEST(HttpClient, FollowsAtMostFiveRedirects) {
    tallvik::tools::TServiceSimulator simulator{TALLVIK_SIMULATOR_PLAYERS};
    ASSERT_GT(simulator.Start(), 0);
    THttpClient client;
    THttpClient::Response five = client.Get(simulator.BaseUrl() + "/_sim/redirect?n=5").get();
    EXPECT_TRUE(five.Ok()) << five.error;
    EXPECT_EQ(five.body, "end");
    THttpClient::Response six = client.Get(simulator.BaseUrl() + "/_sim/redirect?n=6").get();
    EXPECT_FALSE(six.Ok());
}

TEST(HttpClient, AnHttpsAddressIsNeverRedirectedToHttp) {
    EXPECT_STREQ(RedirectProtocols("https://example.org/a"), "https");
    EXPECT_STREQ(RedirectProtocols("HTTPS://example.org/a"), "https");
    EXPECT_STREQ(RedirectProtocols("http://example.org/a"), "http,https");
}
