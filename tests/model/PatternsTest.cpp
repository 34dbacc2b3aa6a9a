/*
 * Tests the pattern file resource and the pattern loader, then the three matches TdmPlayerData
 * runs with the loaded patterns: app version, news, and a player's online row on a server page.
 * Each child of FileInfo holds a regex in CDATA with a SingleLine attribute, and a malformed file
 * yields only the patterns that can be read. The player tests feed MatchPlayerOnline fixture pages
 * and built pages. They then check which of OnlineStatus, ServerAddress and ServerMap change and
 * which are kept.
 */
#include "model/TallvikError.h"
#include "model/TdmPlayerData.h"
#include "resources/ResourceCatalogue.h"

#include <gtest/gtest.h>

#include "../TestSupport.h"

using namespace tallvik;

namespace {

using test::ReadFixture;
std::string Fixture(const std::string& name) {
    return ReadFixture(name);
}

// Each test gets fresh data with the default locale and one player whose pid the online pages
// contain.
class PatternTest : public ::testing::Test {
protected:
    TdmPlayerData data{TLocale{}};
    // This is a reference into data's player list, so it must be declared after data, which
    // members are initialised before it.
    TPlayer& player = data.AddPlayer("45298761", "Tallvik Tester", "", "", "", "", "", -1);
};

// A row of the search page that has everything but the failure column the pattern needs, so
// the lazy chain would have to try every combination of the earlier cells.
std::string TangledPage(int rows) {
    // The header holds the "Game Server Name" text that the online pattern's expression starts
    // with, so every row after it is a candidate.
    std::string page = "<table><tr><th>Game Server Name</th></tr>";
    for (int i = 0; i < rows; ++i) {
        page += "<tr><td><img src=\"f.gif\"/></td><td>" + std::to_string(i) +
                "</td><td>n</td><td><a href=\"/s\">server</a></td><td>Fails</td></tr>";
    }
    return page + "</table>";
}

} // namespace

// The resource must have exactly seven CRLF line ends, including one at the very end. Its first LF
// must belong to a CRLF. Each of the three elements must start a line with a tab.
TEST(PatternFileResource, HasTheExactShape) {
    std::string_view text = resources::ResourceCatalogue::Find("Regex_File").value();
    std::size_t lines = 0;
    for (std::size_t pos = 0; (pos = text.find("\r\n", pos)) != std::string_view::npos; pos += 2) {
        ++lines;
    }
    EXPECT_EQ(lines, 7u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    EXPECT_NE(text.find("\r\n\t<GR_APP_VERSION SingleLine=\"0\"><![CDATA["), std::string::npos);
    EXPECT_NE(text.find("\r\n\t<GR_PLAYER_ONLINE SingleLine=\"1\"><![CDATA["), std::string::npos);
    EXPECT_NE(text.find("\r\n\t<GR_NEWS SingleLine=\"1\"><![CDATA["), std::string::npos);
}

// The patterns keep file order, the group names keep expression order, and the third pattern's
// Label is its single group name.
TEST(PatternFile, LoadsThreePatternsInDocumentOrder) {
    TdmPlayerData data{TLocale{}};
    const PatternList& patterns = data.Patterns();
    ASSERT_EQ(patterns.size(), 3u);
    EXPECT_EQ(patterns[0]->Expression(), "<p>Versjon=(?P<App_version>.*)</p>");
    EXPECT_FALSE(patterns[0]->SingleLine());
    EXPECT_EQ(patterns[1]->GroupNames(),
              (std::vector<std::string>{"nr", "name", "servername", "players", "serverip",
                                        "serverport", "servermap"}));
    EXPECT_EQ(patterns[1]->Expression().substr(0, 34), "Game Server Name.+?/></td><td>(?P<");
    EXPECT_TRUE(patterns[1]->SingleLine());
    EXPECT_EQ(patterns[2]->Expression(), "Nyheter=(?P<app_news>.*)</>");
    EXPECT_EQ(patterns[2]->Label(), "app_news");
}

// An empty element such as <A/> still counts as a pattern, and lowercase "(?p<" is taken as a
// named group. Nested elements count once, and an unclosed root gives nothing.
TEST(PatternFile, MalformedFilesLoadWhatTheyCan) {
    struct Case {
        const char* xml;
        std::size_t patterns;
    } cases[] = {
        {"", 0},
        {"not xml at all", 0},
        {"<FileInfo><A SingleLine=\"1\"><![CDATA[x(?P<a>y)]]></A>", 0}, // unclosed
        {"<FileInfo/>", 0},
        {"<FileInfo><A/><B><![CDATA[(?p<lower>z)]]></B></FileInfo>", 2},
        {"<FileInfo><B>(?P<a>z)</B></FileInfo>", 0}, // "<" outside CDATA is not XML
        {"<FileInfo><A><B><C>deep</C></B></A></FileInfo>", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadPatterns(c.xml).size(), c.patterns) << c.xml;
    }
    // The trailing "(?P<open" has no closing ">", so only "lower" is reported as a group.
    PatternList list =
        LoadPatterns("<FileInfo><A/><B><![CDATA[(?p<lower>z)(?P<open]]></B></FileInfo>");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Expression(), "");
    EXPECT_TRUE(list[0]->GroupNames().empty());
    EXPECT_EQ(list[1]->GroupNames(), (std::vector<std::string>{"lower"}));

    // Deep nesting is walked without recursion.
    std::string deep;
    // A hundred thousand nested elements give the same single pattern as the three-level case
    // above.
    for (int i = 0; i < 100000; ++i) {
        deep += "<a>";
    }
    deep += "text";
    for (int i = 0; i < 100000; ++i) {
        deep += "</a>";
    }
    EXPECT_EQ(LoadPatterns(deep).size(), 1u);
}

// With empty pattern and lookup texts, every lookup and match gives "". The player's OnlineStatus
// is cleared while ServerMap is kept, just as for an offline player.
TEST(PatternFile, EmptyResourcesGiveEmptyTablesAndNoMatches) {
    TdmPlayerData data{TLocale{}, "", ""};
    TPlayer& player = data.AddPlayer("1", "", "", "", "", "", "", -1);
    player.ServerMap = "kept";
    EXPECT_EQ(data.LookupValue("Rank", "0"), "");
    EXPECT_EQ(data.MatchAppVersion("<p>Versjon=2.6</p>"), "");
    EXPECT_EQ(data.MatchNews("Nyheter=x</>"), "");
    data.MatchPlayerOnline(Fixture("server_browser_online.html"), "1");
    EXPECT_EQ(player.OnlineStatus, "");
    EXPECT_EQ(player.ServerMap, "kept");
}

// Constructing the pattern must not throw, since it happens outside EXPECT_THROW; the error comes
// only when Match compiles it.
TEST(PatternFile, APatternThatDoesNotCompileIsAnError) {
    TRegExClass broken("(?P<a>unclosed", true);
    EXPECT_THROW(broken.Match("unclosed"), TallvikError);
}

TEST(Matching, AppVersionAndNews) {
    TdmPlayerData data{TLocale{}};
    struct Case {
        const char *page, *version;
    } versions[] = {
        {"<html>\n<p>Versjon=2.6</p>\n</html>", "2.6"},
        {"<p>Versjon=2.6</p><p>Nyheter</p>", "2.6</p><p>Nyheter"}, // greedy to the last </p>
        {"<p>Versjon=\n2.6</p>", ""},                              // "." stops at line breaks
        {"", ""},
        {"<p>versjon=2.6</p>", ""}, // case-sensitive
    };
    for (const auto& c : versions) {
        EXPECT_EQ(data.MatchAppVersion(c.page), c.version) << c.page;
    }
    // The news pattern is loaded as SingleLine, so its ".*" crosses the CRLFs and runs greedily to
    // the last "</>".
    EXPECT_EQ(data.MatchNews("x Nyheter=line one\r\nline two</>\r\nmore</> tail"),
              "line one\r\nline two</>\r\nmore");
    EXPECT_EQ(data.MatchNews("Nyheter=</>"), ""); // an empty group is an empty text
    EXPECT_EQ(data.MatchNews("no news here"), "");
}

// The fixture lists the player on a server, and the status, address and map are taken from the
// first matching row.
TEST_F(PatternTest, OnlinePlayerGetsTheFirstServerRow) {
    data.MatchPlayerOnline(Fixture("server_browser_online.html"), "45298761");
    EXPECT_EQ(player.OnlineStatus, "=DK= Wake 24/7  (12/32)");
    EXPECT_EQ(player.ServerAddress, "85.236.100.11:16567");
    EXPECT_EQ(player.ServerMap, "Wake Island 2007");
}

// An empty page, a page with no players and a tangled page all clear OnlineStatus but leave the
// last address and map in place.
TEST_F(PatternTest, OfflinePlayerKeepsTheLastServer) {
    player.OnlineStatus = "old";
    player.ServerAddress = "1.2.3.4:5";
    player.ServerMap = "Kubra Dam";
    for (const std::string& page :
         {std::string(), std::string("<html>No players found</html>"), TangledPage(3)}) {
        data.MatchPlayerOnline(page, "45298761");
        EXPECT_EQ(player.OnlineStatus, "");
        EXPECT_EQ(player.ServerAddress, "1.2.3.4:5");
        EXPECT_EQ(player.ServerMap, "Kubra Dam");
    }
}

// A pid missing from the list changes nothing, even though the page has a matching row.
TEST_F(PatternTest, UnknownPlayerChangesNothing) {
    player.OnlineStatus = "kept";
    data.MatchPlayerOnline(Fixture("server_browser_online.html"), "123");
    EXPECT_EQ(player.OnlineStatus, "kept");
}

TEST_F(PatternTest, LargeAndHostilePagesEndWithADefinedResult) {
    // Several megabytes before the row.
    std::string page = std::string(4'000'000, 'x') + Fixture("server_browser_online.html");
    data.MatchPlayerOnline(page, "45298761");
    EXPECT_EQ(player.ServerMap, "Wake Island 2007");

    // Thousands of near-miss rows: the search gives up or fails, the player is offline.
    data.MatchPlayerOnline(TangledPage(5000), "45298761");
    EXPECT_EQ(player.OnlineStatus, "");
    // The map still comes from the first match above, because a failed search keeps the address
    // and map.
    EXPECT_EQ(player.ServerMap, "Wake Island 2007");

    // NUL bytes and 8-bit text in the page are just bytes.
    std::string binary = Fixture("server_browser_online.html");
    binary.insert(0, std::string("\0\xff\xa4", 3));
    data.MatchPlayerOnline(binary, "45298761");
    EXPECT_EQ(player.OnlineStatus, "=DK= Wake 24/7  (12/32)");
}
