// The game's command lines, finding the game in a Wine prefix, the version rule and the news
// lines, without Qt.
#include "model/TPlayer.h"
#include "model/TdmPlayerData.h"
#include "platform/GameInstall.h"
#include "presentation/GameLaunch.h"
#include "presentation/HoverHints.h"
#include "presentation/MapPacks.h"
#include "presentation/OnlineSource.h"
#include "presentation/PasswordPlace.h"
#include "presentation/TFriendAlerts.h"
#include "presentation/TrayView.h"
#include "service/THomeSite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tallvik;

// Every expected line begins with a space and ends with +restart. gpSF adds +modPath mods/xpack
// +ignoreAsserts 1 after the fullscreen flag. An address with no port, or an empty one after the
// colon, drops the +port pair. An empty name or password still writes its flag, which leaves two
// spaces in a row.
TEST(GameLaunch, CommandLines) {
    struct Case {
        std::string line, expected;
    } cases[] = {
        {JoinCommandLine(gpBF, "Ola", "pw", "10.0.0.1:16567"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +port "
         "16567 +restart"},
        {JoinCommandLine(gpSF, "Ola", "pw", "10.0.0.1:16567"),
         " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1 +playerName Ola "
         "+playerPassword pw "
         "+joinServer 10.0.0.1 +port 16567 +restart"},
        {JoinCommandLine(gpBF, "Ola", "pw", "10.0.0.1"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +restart"},
        {JoinCommandLine(gpEF, "Ola", "pw", "10.0.0.1:"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +restart"},
        {MenuCommandLine(gpSF, "Ola Nordmann", "p w"),
         " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1 +playerName Ola Nordmann "
         "+playerPassword p w +restart"},
        {MenuCommandLine(gpBF, "", ""),
         " +menu 1 +fullscreen 1 +playerName  +playerPassword  +restart"},
    };
    // The lines are built when the array is initialised, so a failure shows only the two strings;
    // the case's place in the array tells which builder made it.
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
    // The game splits at spaces: an unquoted name with a space is two words to it.
    EXPECT_EQ(SplitCommandLine(" +playerName Ola Nordmann  +restart"),
              (std::vector<std::string>{"+playerName", "Ola", "Nordmann", "+restart"}));
    // What is launched keeps the login whole: one argument each, spaces, pluses and all.
    EXPECT_EQ(GameArguments(gpBF, "Tallvik Veteran", "p w +x", "10.0.0.1:16567"),
              (std::vector<std::string>{"+menu", "1", "+fullscreen", "1", "+playerName",
                                        "Tallvik Veteran", "+playerPassword", "p w +x",
                                        "+joinServer", "10.0.0.1", "+port", "16567", "+restart"}));
    // A server's password goes in whole too, after the server, and only when joining one.
    EXPECT_EQ(GameArguments(gpBF, "Ola", "pw", "10.0.0.1:16567", "hemmelig ord +x"),
              (std::vector<std::string>{"+menu", "1", "+fullscreen", "1", "+playerName", "Ola",
                                        "+playerPassword", "pw", "+joinServer", "10.0.0.1", "+port",
                                        "16567", "+password", "hemmelig ord +x", "+restart"}));
    // With no server the server password is dropped. Nine arguments remain: +menu 1, +fullscreen
    // 1, the name pair, the password pair and +restart, that is 2+2+2+2+1.
    EXPECT_EQ(GameArguments(gpBF, "Ola", "pw", "", "ignored").back(), "+restart");
    EXPECT_EQ(GameArguments(gpBF, "Ola", "pw", "", "ignored").size(), 9u);
    // An empty name and password still take their own argument slots. The two mod pairs make
    // thirteen: the nine of a plain menu launch plus four.
    EXPECT_EQ(GameArguments(gpSF, "", "", ""),
              (std::vector<std::string>{"+menu", "1", "+fullscreen", "1", "+modPath", "mods/xpack",
                                        "+ignoreAsserts", "1", "+playerName", "", "+playerPassword",
                                        "", "+restart"}));
    // The message is compared byte for byte, so its escaped bytes and CRLF breaks must match
    // exactly.
    EXPECT_EQ(
        SpecialForcesMissingMessage(),
        "Yeah right, in your dreams...!\r\nDu m\xE5 jo f\xF8rst kj\xF8pe \"Special Forces\" din "
        "\"ZIVO\" j\xE6vel!\r\n\r\nGo get your knitting...!");
}

// A fake Wine prefix is built here: the game folder under drive_c holding a BF2.exe, and a
// system.reg whose key paths and values use doubled backslashes.
TEST(GameLaunch, TheGameInAWinePrefix) {
    std::filesystem::path prefix =
        std::filesystem::temp_directory_path() / ("tallvik-wine-" + std::to_string(getpid()));
    std::filesystem::create_directories(prefix / "drive_c/Program Files/EA GAMES/Battlefield 2");
    std::ofstream(prefix / "drive_c/Program Files/EA GAMES/Battlefield 2/BF2.exe") << "MZ";
    // Each call truncates system.reg, so each later FindGameInWinePrefix sees only the newest
    // registry text.
    auto write = [&](const std::string& text) { std::ofstream(prefix / "system.reg") << text; };
    write("WINE REGISTRY Version 2\n\n"
          "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1700000000\n"
          "#time=1d9\n\"InstallDir\"=\"C:\\\\Program Files\\\\EA GAMES\\\\Battlefield 2\"\n"
          "\"Language\"=\"English\"\n\n"
          "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2 Special Forces] 1700000000\n");
    // The InstallDir value C:\Program Files\... must map to the prefix's drive_c folder. The
    // Special Forces key alone, with no values under it, is enough to count as the expansion.
    platform::TGameInstall game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_TRUE(game.found);
    EXPECT_TRUE(game.expansion);
    EXPECT_EQ(game.exe, (prefix / "drive_c/Program Files/EA GAMES/Battlefield 2/BF2.exe").string());
    EXPECT_EQ(game.folder, (prefix / "drive_c/Program Files/EA GAMES/Battlefield 2").string());
    // A 64-bit prefix keeps it under Wow6432Node; no expansion there.
    write("[Software\\\\Wow6432Node\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1\n"
          "\"InstallDir\"=\"C:\\\\Program Files\\\\EA GAMES\\\\Battlefield 2\\\\\"\n");
    // This InstallDir ends in a backslash and its key sits under Wow6432Node, and it must still be
    // found.
    game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_TRUE(game.found);
    EXPECT_FALSE(game.expansion);
    // No key, or a folder without the game: not found, and it says where it looked.
    write("[Software\\\\Other] 1\n");
    game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_FALSE(game.found);
    // whereLooked names the registry file that was read, not a game folder, even when nothing is
    // found.
    EXPECT_EQ(game.whereLooked, (prefix / "system.reg").string());
    // A prefix folder that does not exist gives "not found" rather than an error.
    EXPECT_FALSE(platform::FindGameInWinePrefix((prefix / "nowhere").string()).found);
    // Every check above is an EXPECT, so the prefix is removed unless something throws first.
    std::filesystem::remove_all(prefix);
}

// A missing port, or an empty one, is accepted; otherwise the port must lie in 1..65535. Hosts are
// rejected if they contain a space, tab, non-ASCII byte or brackets, if a label starts or ends
// with a hyphen, if a label is empty, or if the host starts or ends with a dot. A space with
// +flags after the host would otherwise become extra words once the game splits its line at
// spaces, as SplitCommandLine shows.
TEST(GameLaunch, OnlyAHostAndAPortCanBeJoined) {
    struct Case {
        std::string address;
        bool joinable;
    } cases[] = {
        {"10.0.0.1:16567", true},
        {"bf2.example-host.net:29900", true},
        {"10.0.0.1", true},  // the game's own port
        {"10.0.0.1:", true}, // likewise
        {"10.0.0.1:1", true},
        {"10.0.0.1:65535", true},
        {"", false},
        {":16567", false},
        {"10.0.0.1:0", false},
        {"10.0.0.1:65536", false},
        {"10.0.0.1:99999999999999999999", false},
        {"10.0.0.1:+1", false},
        {"127.0.0.1 +modPath mods/x +playerName Y", false},
        {"127.0.0.1:16567 +playerName Y", false},
        {"host\tname:1", false},
        {"h\xF8st:1", false},
        {"[::1]:16567", false},
        {"-", false},
        {"--:16567", false},
        {"-1.2.3.4:16567", false},
        {"host-.example.org", false},
        {"a..b:1", false},
        {".example.org", false},
        {"example.org.", false},
        {"my-server.example.org:16567", true},
    };
    // Streaming c.address makes a failure name the address that broke.
    for (const auto& c : cases) {
        EXPECT_EQ(IsJoinableServerAddress(c.address), c.joinable) << c.address;
    }
}

// What fuzzing system.reg found: a value that is no path, a path part too long for the file
// system, and a path that leaves the prefix. Each is "not found", saying where it looked.
TEST(GameLaunch, InstallDirsThatAreNoPathAreNotFound) {
    std::filesystem::path prefix = std::filesystem::temp_directory_path() /
                                   ("tallvik_hostile_prefix_" + std::to_string(getpid()));
    std::filesystem::create_directories(prefix / "drive_c");
    std::filesystem::create_directories(prefix / "outside");
    // Both folders hold a BF2.exe, so a "not found" below comes from the path rules, not from a
    // missing executable.
    std::ofstream(prefix / "outside" / "BF2.exe") << "x";
    std::ofstream(prefix / "drive_c" / "BF2.exe") << "x";
    // Binary mode writes the NUL and control bytes into system.reg unchanged; each value gets a
    // fresh file and a fresh search.
    auto withInstallDir = [&](const std::string& value) {
        std::ofstream(prefix / "system.reg", std::ios::binary)
            << "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1\n\"InstallDir\"=\""
            << value << "\"\n";
        return platform::FindGameInWinePrefix(prefix.string());
    };
    std::string longPart(300, 'a');
    // The explicit length of 10 keeps the embedded NUL and the text after it, which the const
    // char* constructor would cut off. The two outside paths leave drive_c, one as an absolute
    // host path and one through "..". The last value is a UNC share.
    for (const std::string& value :
         {std::string("C:\\\\\0evil", 10), std::string("C:\\\\a\x01"), "C:\\\\" + longPart,
          (prefix / "outside").string(), "C:\\\\" + (prefix / "outside").string(),
          std::string("C:\\\\..\\\\outside"), std::string("\\\\server\\\\share")}) {
        platform::TGameInstall game;
        // If the call throws, the throw is recorded and game keeps its default state, so the
        // checks below still run.
        EXPECT_NO_THROW(game = withInstallDir(value)) << value;
        EXPECT_FALSE(game.found) << value;
        EXPECT_EQ(game.whereLooked, (prefix / "system.reg").string());
    }
    std::filesystem::remove_all(prefix);
}

// A known setting wins whatever its case. An empty setting picks Browser when the second argument
// is true and ServerList when it is false. An unknown word gives ServerList.
TEST(OnlineSource, TheSettingThenWhatIsConfigured) {
    EXPECT_EQ(ChooseOnlineSource("serverlist", true), TOnlineSource::ServerList);
    EXPECT_EQ(ChooseOnlineSource("BROWSER", false), TOnlineSource::Browser);
    EXPECT_EQ(ChooseOnlineSource("", true), TOnlineSource::Browser); // as before the list existed
    EXPECT_EQ(ChooseOnlineSource("", false), TOnlineSource::ServerList);
    EXPECT_EQ(ChooseOnlineSource("something", false), TOnlineSource::ServerList);
    TPlayer player;
    EXPECT_EQ(RoundText(player), "");
    player.OnlineStatus = "S  (3/32)";
    // The comma operator chains the four assignments into one statement.
    player.RoundScore = "12", player.RoundKills = "3", player.RoundDeaths = "1",
    player.GameMode = "Conquest";
    EXPECT_EQ(RoundText(player), "Runden: 12 poeng, 3 drap, 1 d\xF8"
                                 "de");
    // The map and mode are upper-cased with the mode in parentheses, then the status and round
    // lines follow, each on its own line.
    player.ServerMap = "Strike at Karkand";
    EXPECT_EQ(ServerMapLabel(player),
              "STRIKE AT KARKAND (CONQUEST)\nS  (3/32)\nRunden: 12 poeng, 3 drap, 1 d\xF8"
              "de");
}

TEST(FriendAlerts, OnlyWhenAFriendComesOnlineAndNotTooOften) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TPlayer& me = data.AddPlayer("1", "Meg", "", "", "", "", "", -1);
    TPlayer& friendly = data.AddPlayer("2", "Venn", "", "", "", "", "", -1);
    TPlayer& early = data.AddPlayer("3", "Tidlig", "", "", "", "", "", -1);
    TFriendAlerts alerts;
    auto t = TFriendAlerts::Clock::now();
    using std::chrono::minutes;
    early.OnlineStatus = "Server  (1/2)";
    // The first Update only records who is online, so early, online from the start, never raises
    // an alert.
    EXPECT_TRUE(alerts.Update(data, "1", t).empty()); // the first check only learns
    friendly.OnlineStatus = "Karkand 24/7  (12/32)";
    friendly.ServerMap = "Strike at Karkand";
    me.OnlineStatus = "Karkand 24/7  (12/32)";
    // me comes online too, but "1" is passed as the main player's pid, so only pid "2" is
    // reported.
    auto first = alerts.Update(data, "1", t + minutes(2));
    ASSERT_EQ(first.size(), 1u); // the friend, not the main player, not one online all along
    EXPECT_EQ(first[0].pid, "2");
    EXPECT_EQ(first[0].text, "Venn spiller n\xE5 p\xE5 Karkand 24/7 (Strike at Karkand)");
    EXPECT_TRUE(alerts.Update(data, "1", t + minutes(4)).empty()); // still online
    friendly.OnlineStatus.clear();
    EXPECT_TRUE(alerts.Update(data, "1", t + minutes(6)).empty());
    friendly.OnlineStatus = "Karkand 24/7  (12/32)";
    // The friend was offline from 6 to 8, and the alert at 2 is under ten minutes old, so this
    // return stays silent. At 13, eleven minutes after that alert, a return raises one again.
    EXPECT_TRUE(alerts.Update(data, "1", t + minutes(8)).empty()); // back within ten minutes
    friendly.OnlineStatus.clear();
    alerts.Update(data, "1", t + minutes(10));
    friendly.OnlineStatus = "Karkand 24/7  (12/32)";
    EXPECT_EQ(alerts.Update(data, "1", t + minutes(13)).size(), 1u);
}

TEST(Autostart, TheProgramsPathIsOneArgumentOfExec) {
    struct Case {
        std::string path;
        std::string exec;
    } cases[] = {
        {"/usr/bin/tallvik", "/usr/bin/tallvik"},
        {"/home/ola/My Games/tallvik", "\"/home/ola/My Games/tallvik\""},
        {"/opt/a$b/tallvik", "\"/opt/a\\\\$b/tallvik\""},
        {"/opt/\"q\"/tallvik", "\"/opt/\\\\\"q\\\\\"/tallvik\""},
        {"/opt/back\\slash/tallvik", "\"/opt/back\\\\\\\\slash/tallvik\""},
        {"/opt/100%/tallvik", "/opt/100%%/tallvik"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopExecArgument(c.path), c.exec) << c.path;
        // The autostart entry must carry the same Exec text followed by " /tray", on a line of its
        // own.
        EXPECT_NE(AutostartEntry(c.path).find("\nExec=" + c.exec + " /tray\n"), std::string::npos)
            << c.path;
    }
}

TEST(TrayView, TheTooltipCountsFriendsInTheirOwnForm) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    data.AddPlayer("1", "Ola", "", "", "", "", "", -1);
    data.AddPlayer("2", "Kari", "", "", "", "", "", -1);
    EXPECT_EQ(BuildTrayView(data).tooltip, "Tallvik \u2013 ingen venner spiller nå");
    data.FindPlayer("1")->OnlineStatus = "Server  (3/16)";
    EXPECT_EQ(BuildTrayView(data).tooltip, "Tallvik \u2013 1 venn spiller nå");
    data.FindPlayer("2")->OnlineStatus = "Server  (3/16)";
    EXPECT_EQ(BuildTrayView(data).tooltip, "Tallvik \u2013 2 venner spiller nå");
}

TEST(PasswordPlace, TheSetupSaysWhereThisPasswordIsNow) {
    struct Case {
        bool inStore;
        int secretStore;
        const char* password;
        const char* starts;
    } cases[] = {
        {true, -1, "", "Passordet til spillet ligger i systemets nøkkelring."},
        {true, 1, "x", "Passordet til spillet ligger i systemets nøkkelring."},
        {true, 0, "", "Passordet til spillet ligger i systemets nøkkelring, men"},
        {false, -1, "", "Ingen passord til spillet er lagret."},
        {false, -1, "hemmelig", "Passordet til spillet ligger i Players.ini og flyttes"},
        {false, 0, "hemmelig",
         "Ingen nøkkelring svarer, så passordet til spillet ligger i "
         "Players.ini."},
    };
    for (const Case& c : cases) {
        TSettings settings;
        settings.PasswordInStore = c.inStore;
        settings.SecretStore = c.secretStore;
        settings.LoginPassword = c.password;
        // rfind(prefix, 0) == 0 checks that the text starts with the prefix, since a backwards
        // search from position 0 can match only there.
        EXPECT_EQ(PasswordPlaceText(settings).rfind(c.starts, 0), 0u)
            << c.inStore << c.secretStore << c.password << ": " << PasswordPlaceText(settings);
    }
}
