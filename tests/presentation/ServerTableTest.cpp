// The server window's table: friends found on their servers, favourites first, each filter,
// the sort, the counts and the roster; the favourite-server alerts; the command line's report.
#include "presentation/ServerReport.h"
#include "presentation/TFavouriteAlerts.h"
#include "presentation/TLiveListCache.h"
#include "presentation/TServerTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tallvik;

namespace {

// Every server built here gets port 16567, so each address the tests use is its ip followed by
// ":16567".
TLiveServer Server(const std::string& ip, const std::string& name, const std::string& map,
                   const std::string& mode, int count, int max, bool password = false) {
    TLiveServer s;
    s.ip = ip;
    s.port = 16567;
    s.name = name;
    s.map = map;
    s.mode = mode;
    s.playerCount = count;
    s.maxPlayers = max;
    s.password = password;
    return s;
}

// Four servers whose player counts add up to 33 (12 + 16 + 0 + 5). Two of them share "Strike At
// Karkand", which leaves three distinct maps and three modes. Friends are found only on the first
// server, by id, and on the fourth, by nick.
std::vector<TLiveServer> List() {
    TLiveServer a = Server("1.1.1.1", "=TV= Karkand", "Strike At Karkand", "gpm_cq", 12, 64);
    a.players = {{45298761, "Tallvik Veteran", "=TV=", 40, 10, 2, false, 1, "US"},
                 {80000001, "Fremmed", "", 90, 20, 5, false, 2, "MEC"}};
    TLiveServer b = Server("2.2.2.2", "Oman Coop", "Gulf of Oman", "gpm_coop", 16, 16, true);
    TLiveServer c = Server("3.3.3.3", "Tom Wake", "Wake Island 2007", "gpm_cq", 0, 32);
    TLiveServer d = Server("4.4.4.4", "Flagg", "Strike At Karkand", "gpm_ctf", 5, 32);
    // Id 0 means the list gives no account id, so this player can only be matched to a followed
    // player by nick.
    d.players = {{0, "\xC6rlig Kar", "", 3, 1, 1, false, 1, "US"}}; // no id: found by nick
    return {a, b, c, d};
}

// Two followed players. The first is followed by an id that the first server lists under another
// nick, so its friend name is "Vet" rather than "Tallvik Veteran". No server lists the second
// one's id, so only its nick can match.
struct Followed {
    TdmPlayerData data{TLocale::WithDecimalComma()};
    Followed() {
        data.AddPlayer("45298761", "Vet", "", "", "", "", "", -1);
        data.AddPlayer("45300002", "\xC6rlig Kar", "", "", "", "", "", -1);
    }
};

// A filter with one thing set (designated initializers would warn of the strings left out).
template <typename Set> TServerFilter Filter(Set set) {
    TServerFilter filter;
    set(filter);
    return filter;
}

// Collects the names of the shown rows in display order, which is what most expectations compare
// against.
std::vector<std::string> Names(const TServerTable& table) {
    std::vector<std::string> names;
    for (int i = 0; i < table.ShownCount(); ++i) {
        names.push_back(table.Shown(i).server->name);
    }
    return names;
}

} // namespace

TEST(ServerTable, FriendsFavouritesSortAndCounts) {
    Followed f;
    TServerTable table;
    // The default order puts Karkand (friend, 12) before Flagg (friend, 5), then Oman (16) before
    // Tom Wake (0).
    table.SetList(List(), f.data);
    // The servers with friends first, then by players, most first.
    EXPECT_EQ(Names(table),
              (std::vector<std::string>{"=TV= Karkand", "Flagg", "Oman Coop", "Tom Wake"}));
    EXPECT_EQ(table.Shown(0).friends, (std::vector<std::string>{"Vet"}));
    EXPECT_EQ(table.Shown(1).friends, (std::vector<std::string>{"\xC6rlig Kar"}));
    EXPECT_EQ(TServerTable::CellText(table.Shown(0), scFriends), "1");
    EXPECT_EQ(TServerTable::FriendsHint(table.Shown(0)), "Vet");
    EXPECT_EQ(TServerTable::CellText(table.Shown(2), scPlayers), "16/16");
    EXPECT_EQ(TServerTable::CellText(table.Shown(2), scMode), "Co-op");
    // An explicit descending player sort drops the friends-first grouping, so the full Oman server
    // (16) now leads.
    table.SortBy(scPlayers, false);
    EXPECT_EQ(Names(table),
              (std::vector<std::string>{"Oman Coop", "=TV= Karkand", "Flagg", "Tom Wake"}));
    // A favourite comes first whatever the sort.
    EXPECT_TRUE(table.ToggleFavourite("3.3.3.3:16567"));
    // ToggleFavourite returns true when the server becomes starred.
    EXPECT_EQ(Names(table).front(), "Tom Wake");
    table.SortBy(scName, true);
    EXPECT_EQ(Names(table),
              (std::vector<std::string>{"Tom Wake", "=TV= Karkand", "Flagg", "Oman Coop"}));
    // A second toggle unstars the server and returns false, so the previous order comes back.
    EXPECT_FALSE(table.ToggleFavourite("3.3.3.3:16567"));
    EXPECT_EQ(Names(table).front(), "=TV= Karkand");
    TServerCounts counts = table.Counts();
    EXPECT_EQ(counts.servers, 4);
    // 12 + 16 + 0 + 5 = 33.
    EXPECT_EQ(counts.players, 33);
    // Karkand and Flagg share a map, which gives three maps for four servers.
    EXPECT_EQ(table.Maps().size(), 3u);
    // Modes are listed by their raw codes in alphabetical order, not by their display names such
    // as "Co-op".
    EXPECT_EQ(table.Modes(), (std::vector<std::string>{"gpm_coop", "gpm_cq", "gpm_ctf"}));
    // A new list keeps the filter, the sort and the favourites.
    table.SetFavourites({"4.4.4.4:16567"});
    // "karkand" matches the first server by its name and Flagg by its map. Flagg's star then puts
    // it above Karkand even under the name sort.
    table.SetFilter(Filter([](TServerFilter& f) { f.text = "karkand"; }));
    table.SetList(List(), f.data);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"Flagg", "=TV= Karkand"}));
    // Positions count only the shown rows; a server hidden by the filter gives -1.
    EXPECT_EQ(table.ShownIndexOf("1.1.1.1:16567"), 1);
    EXPECT_EQ(table.ShownIndexOf("2.2.2.2:16567"), -1);
    counts = table.Counts();
    EXPECT_EQ(counts.shownServers, 2);
    // Of the two shown servers, 12 + 5 = 17 players.
    EXPECT_EQ(counts.shownPlayers, 17);
    EXPECT_EQ(ServerCountsText(counts, TLocale::WithDecimalComma()),
              "4 servere, 33 spillere. Viser 2 servere, 17 spillere.");
    // When everything is shown, the "Viser" sentence is left out. The decimal-comma locale groups
    // thousands with a space.
    EXPECT_EQ(ServerCountsText({3005, 52310, 3005, 52310}, TLocale::WithDecimalComma()),
              "3 005 servere, 52 310 spillere.");
}

TEST(ServerTable, AHeaderClickFlipsItsColumnAndStarsKeepTheirOrder) {
    Followed f;
    TServerTable table;
    table.SetList(List(), f.data);
    // Another column starts with the most, a text column from A; the same column flips.
    table.SortByClick(scPlayers);
    EXPECT_FALSE(table.SortAscending());
    // Clicking the same column again flips the direction.
    table.SortByClick(scPlayers);
    EXPECT_TRUE(table.SortAscending());
    // A text column starts from A instead, even though the previous sort was descending.
    table.SortByClick(scName);
    EXPECT_TRUE(table.SortAscending());
    EXPECT_EQ(Names(table).front(), "=TV= Karkand");
    // The flipped name sort puts "Tom Wake" first.
    table.SortByClick(scName);
    EXPECT_EQ(Names(table).front(), "Tom Wake");
    // Favourites as starred, a repeat in the file kept once; a new star goes last.
    table.SetFavourites({"4.4.4.4:16567", "1.1.1.1:16567", "4.4.4.4:16567"});
    // A newly starred server is added after the existing favourites.
    table.ToggleFavourite("3.3.3.3:16567");
    table.ToggleFavourite("4.4.4.4:16567");
    EXPECT_EQ(table.Favourites(), (std::vector<std::string>{"1.1.1.1:16567", "3.3.3.3:16567"}));
}

TEST(ServerTable, EachFilter) {
    Followed f;
    TServerTable table;
    // Sorting by name before the list arrives makes every expected list below come out in name
    // order.
    table.SortBy(scName, true);
    table.SetList(List(), f.data);
    struct Case {
        TServerFilter filter;
        std::vector<std::string> shown;
    } cases[] = {
        {Filter([](TServerFilter& f) { f.text = "  OMAN "; }),
         {"Oman Coop"}}, // name, any case, trimmed
        {Filter([](TServerFilter& f) { f.text = "wake island"; }), {"Tom Wake"}}, // or map
        {Filter([](TServerFilter& f) { f.map = "Strike At Karkand"; }), {"=TV= Karkand", "Flagg"}},
        {Filter([](TServerFilter& f) { f.mode = "gpm_ctf"; }), {"Flagg"}},
        {Filter([](TServerFilter& f) { f.notEmpty = true; }),
         {"=TV= Karkand", "Flagg", "Oman Coop"}},
        {Filter([](TServerFilter& f) { f.notFull = true; }), {"=TV= Karkand", "Flagg", "Tom Wake"}},
        {Filter([](TServerFilter& f) { f.noPassword = true; }),
         {"=TV= Karkand", "Flagg", "Tom Wake"}},
        {Filter([](TServerFilter& f) { f.withFriends = true; }), {"=TV= Karkand", "Flagg"}},
        {Filter([](TServerFilter& f) { f.text = "nowhere"; }), {}},
    };
    // Each filter replaces the previous one instead of narrowing it further. The full Oman server
    // is the one dropped by both notFull and noPassword.
    for (const Case& c : cases) {
        table.SetFilter(c.filter);
        // The text fields are streamed into the failure message so a failing case can be
        // identified.
        EXPECT_EQ(Names(table), c.shown) << c.filter.text << c.filter.map << c.filter.mode;
    }
}

TEST(ServerTable, TheRosterBestFirstWithFollowedPlayersMarked) {
    Followed f;
    TServerTable table;
    table.SetList(List(), f.data);
    // With players descending, row 1 is Karkand (12, behind Oman's 16) and row 2 is Flagg.
    table.SortBy(scPlayers, false);
    std::vector<TRosterRow> roster = table.Roster(table.Shown(1), f.data);
    ASSERT_EQ(roster.size(), 2u);
    // Fremmed's score of 90 beats the veteran's 40, so Fremmed comes first.
    EXPECT_EQ(roster[0].nick, "Fremmed");
    EXPECT_FALSE(roster[0].followed);
    EXPECT_EQ(roster[1].nick, "Tallvik Veteran"); // its id is followed, whatever its nick
    EXPECT_TRUE(roster[1].followed);
    EXPECT_EQ(roster[1].teamLabel, "US");
    roster = table.Roster(table.Shown(2), f.data);
    // Flagg's only player has no id, so the followed mark comes from the nick matching.
    EXPECT_TRUE(roster[0].followed); // no id in the list: by nick
}

TEST(FavouriteAlerts, TheFirstListLearnsThenEachCrossingIsToldOnce) {
    TFavouriteAlerts alerts;
    std::vector<TLiveServer> list = List();
    std::vector<std::string> favourites = {"1.1.1.1:16567", "2.2.2.2:16567"};
    // The first update only records where each favourite stands relative to the threshold of 10.
    // Both favourites (12 and 16) are already at or above it.
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty()); // both above: only learnt
    list[0].playerCount = 3;
    // Falling below the threshold is recorded but never announced.
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty());
    list[0].playerCount = 10;
    // Climbing back to exactly 10 counts as reaching the threshold, so an alert is produced.
    auto told = alerts.Update(list, favourites, 10);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].address, "1.1.1.1:16567");
    EXPECT_EQ(told[0].text, "Favorittserveren =TV= Karkand har n\xE5 10 spillere");
    // The server is still at the threshold, so no second alert is given.
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty()); // still there: not again
    list[2].playerCount = 30;                                 // not a favourite
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty());
    // A threshold of 0 turns alerts off.
    EXPECT_TRUE(alerts.Update(list, favourites, 0).empty()); // off
}

TEST(FavouriteAlerts, AListThatCameInPartForgetsNothingItLacks) {
    TFavouriteAlerts alerts;
    std::vector<TLiveServer> list = List();
    std::vector<std::string> favourites = {"1.1.1.1:16567"};
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty()); // learnt: it has reached 10
    // The partial list leaves out the Karkand favourite.
    std::vector<TLiveServer> partial(list.begin() + 1, list.end());
    // The false flag marks the list as incomplete. A favourite that is missing from it keeps its
    // recorded state instead of being forgotten.
    EXPECT_TRUE(alerts.Update(partial, favourites, 10, false).empty());
    // Karkand is still at 12, so the state kept through the partial list prevents a repeat alert.
    EXPECT_TRUE(alerts.Update(list, favourites, 10).empty()); // still full: not told again
    list[0].playerCount = 3; // a partial list that saw it drop: it may be told again
    // A partial list that does contain the server still records the drop below the threshold.
    alerts.Update(list, favourites, 10, false);
    list[0].playerCount = 12;
    // Because of the drop recorded by the partial list, rising to 12 is a new crossing and is
    // announced.
    EXPECT_EQ(alerts.Update(list, favourites, 10).size(), 1u);
}

TEST(ServerReport, CsvAndJsonNameTheFriends) {
    Followed f;
    TServerTable table;
    table.SetList(List(), f.data);
    table.SetFilter(Filter([](TServerFilter& f) { f.withFriends = true; }));
    // CSV rows end in CRLF. A name starting with '=' is quoted and given a leading apostrophe,
    // which keeps spreadsheets from reading it as a formula. The mode is written by its display
    // name, and the Latin-1 nick comes out as UTF-8.
    std::string csv = ServerReport(table, TReportFormat::Csv);
    EXPECT_EQ(csv,
              "name,players,maxPlayers,map,mode,password,address,friends\r\n"
              "\"'=TV= Karkand\",12,64,Strike At Karkand,Conquest,0,1.1.1.1:16567,Vet\r\n"
              "Flagg,5,32,Strike At Karkand,Capture the Flag,0,4.4.4.4:16567,\xC3\x86rlig Kar\r\n");
    nlohmann::json json = nlohmann::json::parse(ServerReport(table, TReportFormat::Json));
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[1]["friends"][0], "\xC3\x86rlig Kar");
    // JSON keeps the raw mode code, unlike the CSV.
    EXPECT_EQ(json[0]["mode"], "gpm_cq");
    std::string text = ServerReport(table, TReportFormat::Text);
    // The text report's first line is a header that starts with "Navn".
    EXPECT_EQ(text.substr(0, text.find('\n')).rfind("Navn", 0), 0u);
    EXPECT_NE(text.find("=TV= Karkand"), std::string::npos);
    // A hostile name cannot forge a row: one line per server and the header, whatever it holds.
    std::vector<TLiveServer> hostile = List();
    // A newline, a carriage return and an escape sequence are planted in a server name.
    hostile[0].name = "Evil\nFake Server  64/64\r\x1B[2J";
    table.SetList(hostile, f.data);
    text = ServerReport(table, TReportFormat::Text);
    // The with-friends filter is still set, so the output is the header plus the two rows, one
    // line each.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Each control character becomes '?': the newline, the carriage return and the escape byte.
    EXPECT_NE(text.find("Evil?Fake Server  64/64??[2J"), std::string::npos) << text;
}

TEST(LiveListCache, AFailedOrPartialFetchKeepsTheLastListWithItsAge) {
    // A fixed UTC zone makes the formatted fetch times predictable.
    setenv("TZ", "UTC", 1);
    tzset();
    TLocale locale = TLocale::WithDecimalComma();
    TLiveListCache cache;
    const std::int64_t noon = 1765627200; // 13 December 2025, 12:00 UTC
    // A failed fetch with nothing cached before it is not taken.
    EXPECT_FALSE(cache.Take(std::nullopt, noon));
    EXPECT_EQ(cache.StatusText(noon, locale), "Serverlisten kunne ikke hentes.");
    // A part, with nothing before: taken, and said to be a part.
    EXPECT_TRUE(cache.Take(TLiveList{List(), false}, noon));
    EXPECT_EQ(cache.StatusText(noon, locale),
              "Hentet 13.12.2025 12:00. Bare en del av listen kom.");
    // A partial list is never counted as fresh, even at the moment it was fetched.
    EXPECT_FALSE(cache.FreshFor(noon, 120));
    EXPECT_TRUE(cache.Take(TLiveList{List(), true}, noon + 60));
    // The complete list taken at noon + 60 is 40 seconds old here, within the 120-second limit. At
    // noon + 200 it is 140 seconds old and no longer fresh.
    EXPECT_TRUE(cache.FreshFor(noon + 100, 120));
    EXPECT_FALSE(cache.FreshFor(noon + 200, 120));
    // A part or a failure now: the whole list kept, its age said.
    EXPECT_FALSE(cache.Take(TLiveList{{}, false}, noon + 480));
    // The empty partial fetch is refused, and the last complete list of four servers stays.
    EXPECT_EQ(cache.Servers().size(), 4u);
    // The age is measured from the last complete fetch: 480 - 60 = 420 seconds, which is 7
    // minutes. That fetch's time, 12:01, is the one shown.
    EXPECT_EQ(
        cache.StatusText(noon + 480, locale),
        "Hentet 13.12.2025 12:01. Den siste hentingen mislyktes; listen er 7 minutter gammel.");
    EXPECT_FALSE(cache.FreshFor(noon + 481, 120));
    // Resetting TZ keeps this test's zone from leaking into other tests.
    unsetenv("TZ");
    tzset();
}

TEST(ServerTable, NamesSortAsPeopleReadTheirNumbersAndTheRosterToo) {
    Followed f;
    TServerTable table;
    table.SortBy(scName, true);
    TLiveServer ten = Server("1.0.0.10", "Server 10", "Wake", "gpm_cq", 5, 32);
    ten.players = {{1, "Spiller 10", "", 7, 0, 0, false, 1, "US"},
                   {2, "Spiller 9", "", 7, 0, 0, false, 1, "US"},
                   {3, "Spiller 100", "", 9, 0, 0, false, 1, "US"}};
    table.SetList({Server("1.0.0.100", "Server 100", "Wake", "gpm_cq", 5, 32),
                   Server("1.0.0.2", "Server 2", "Wake", "gpm_cq", 5, 32), ten},
                  f.data);
    std::vector<std::string> names;
    for (int i = 0; i < table.ShownCount(); ++i) {
        names.push_back(table.Shown(i).server->name);
    }
    // Runs of digits compare as numbers, so 2 < 10 < 100 rather than the text order "10", "100",
    // "2".
    EXPECT_EQ(names, (std::vector<std::string>{"Server 2", "Server 10", "Server 100"}));
    // Row 1 in the name order is "Server 10", the only server with players.
    auto roster = table.Roster(table.Shown(1), f.data);
    ASSERT_EQ(roster.size(), 3u);
    EXPECT_EQ(roster[0].nick, "Spiller 100"); // the best score first
    // At equal scores of 7, the names compare numerically: 9 comes before 10.
    EXPECT_EQ(roster[1].nick, "Spiller 9");   // then, at equal score, by name as read
    EXPECT_EQ(roster[2].nick, "Spiller 10");
}
