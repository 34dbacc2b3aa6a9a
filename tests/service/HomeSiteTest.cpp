// The program's home site and the server-browser site: which pages are fetched and how they
// are read, with the fetching answered by the test.
#include "model/TdmPlayerData.h"
#include "service/THomeSite.h"
#include "service/TServerBrowser.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tallvik;

TEST(HomeSite, OwnVersionAndNoHomeSite) {
    EXPECT_EQ(OwnVersion("2.5.0.0"), "2.5");
    EXPECT_EQ(OwnVersion("1.0"), "1.0");
    EXPECT_EQ(OwnVersion("3"), "3."); // the second part is empty
    // Without a home site nothing is fetched: up to date, and no news.
    auto fetched = [](const std::string&) -> std::optional<std::string> {
        throw std::logic_error("fetched");
    };
    THomeSite none("1.0.0.0");
    TVersionStatus status =
        none.CheckVersion(fetched, [](std::string_view) { return std::string("9.9"); });
    EXPECT_TRUE(status.upToDate);
    EXPECT_EQ(status.ownVersion, "1.0");
    EXPECT_EQ(status.latestVersion, "");
    EXPECT_FALSE(none.ReadNews(fetched, [](std::string_view) { return std::string("x"); }));
}

TEST(HomeSite, TheUpToDateRule) {
    EXPECT_TRUE(IsUpToDate("2.5", "2.5"));
    EXPECT_FALSE(IsUpToDate("2.5", "2.6"));
    EXPECT_FALSE(IsUpToDate("2.5", "2.4"));  // a lower one is news too
    EXPECT_FALSE(IsUpToDate("2.5", "2.5 ")); // a trailing blank the pattern captured
    EXPECT_TRUE(IsUpToDate("2.5", ""));      // nothing published, or the page missing
    auto check = [](std::optional<std::string> page) {
        return THomeSite("2.5.0.0", "http://home")
            .CheckVersion(
                [&](const std::string& url) {
                    EXPECT_EQ(url, "http://home/versjon/tallvik.html");
                    return page;
                },
                [](std::string_view p) { return std::string(p.substr(p.find('=') + 1)); });
    };
    EXPECT_TRUE(check(std::nullopt).upToDate);
    EXPECT_TRUE(check("Versjon=2.5").upToDate);
    TVersionStatus newer = check("Versjon=2.6");
    EXPECT_FALSE(newer.upToDate);
    EXPECT_EQ(newer.latestVersion, "2.6");
    EXPECT_EQ(newer.ownVersion, "2.5");
}

TEST(HomeSite, TheNewsLines) {
    EXPECT_EQ(NewsLines("only"), "only\r\n");
    EXPECT_EQ(NewsLines("a\nb\r\nc"), "a\r\n\tb\r\n\r\n\tc\r\n\r\n");
    EXPECT_EQ(NewsLines(""), "");
    // The news page goes through the line rule before its pattern; a missing page is no news.
    THomeSite home("1.0.0.0", "http://home");
    auto echo = [](std::string_view text) { return std::string(text); };
    auto page = [](std::optional<std::string> body) {
        return [body](const std::string& url) {
            EXPECT_EQ(url, "http://home/versjon/news.txt");
            return body;
        };
    };
    EXPECT_EQ(home.ReadNews(page("a\nb"), echo), std::optional<std::string>("a\r\n\tb\r\n\r\n"));
    EXPECT_FALSE(home.ReadNews(page(std::nullopt), echo));
}

TEST(ServerBrowser, TheSearchAddressAndWhatIsFetched) {
    TServerBrowser browser("http://b");
    EXPECT_EQ(
        browser.SearchUrl("A & b\xC6"),
        "http://b/search.php?game=bf2&country=&qry_w=3&qry=&ip=&player_w=0&player=A%20%26%20b%C6"
        "&map_w=3&map=&rulename=&ruleval=&rulename2=&ruleval2=&user=&showFull=&showEmpty=");
    TdmPlayerData data{TLocale{}};
    data.AddPlayer("7", "", "", "", "", "", "", -1);
    data.AddPlayer("8", "Nick", "", "", "", "", "", -1);
    std::vector<std::string> fetched;
    auto fetch = [&](const std::string& url) -> std::optional<std::string> {
        fetched.push_back(url);
        return std::nullopt;
    };
    // An unknown player, an empty nick, no site: nothing is sent.
    EXPECT_FALSE(browser.Check(data, "9", fetch));
    EXPECT_FALSE(browser.Check(data, "7", fetch));
    EXPECT_FALSE(TServerBrowser().Check(data, "8", fetch));
    EXPECT_TRUE(fetched.empty());
    // A page that could not be fetched is a quiet failure.
    EXPECT_FALSE(browser.Check(data, "8", fetch));
    EXPECT_EQ(fetched, std::vector<std::string>{browser.SearchUrl("Nick")});
}

TEST(HomeSite, APublishedVersionMustLookLikeOne) {
    THomeSite home("1.0.0.0", "http://home");
    auto latest = [&](const std::string& published) {
        return home
            .CheckVersion([](const std::string&) { return std::optional<std::string>("page"); },
                          [&](std::string_view) { return published; })
            .latestVersion;
    };
    EXPECT_EQ(latest("1.1"), "1.1");
    EXPECT_EQ(latest("2.0 b\xE6ta"), "2.0 b\xE6ta"); // Latin-1 letters are letters
    EXPECT_EQ(latest(std::string(32, '1')), std::string(32, '1'));
    // Too long for the caption, no digit at all, or control characters: nothing published.
    EXPECT_EQ(latest(std::string(33, '1')), "");
    EXPECT_EQ(latest("ny versjon"), "");
    EXPECT_EQ(latest("1.1\r\n<b>"), "");
    EXPECT_TRUE(
        home.CheckVersion([](const std::string&) { return std::optional<std::string>("page"); },
                          [](std::string_view) { return std::string(1000, '9'); })
            .upToDate);
}
