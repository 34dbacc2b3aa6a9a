// The game's command lines, finding the game in a Wine prefix, the version rule and the news
// lines, without Qt.
#include "platform/GameInstall.h"
#include "ui/presence/GameLaunch.h"
#include "ui/presence/MapPacks.h"
#include "ui/presence/TVersionCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace tallvik;

TEST(GameLaunch, CommandLines) {
    struct Case {
        std::string line, expected;
    } cases[] = {
        {JoinCommandLine(gpBF, "Ola", "pw", "10.0.0.1:16567"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +port 16567 +restart"},
        {JoinCommandLine(gpSF, "Ola", "pw", "10.0.0.1:16567"),
         " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1 +playerName Ola +playerPassword pw "
         "+joinServer 10.0.0.1 +port 16567 +restart"},
        {JoinCommandLine(gpBF, "Ola", "pw", "10.0.0.1"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +restart"},
        {JoinCommandLine(gpEF, "Ola", "pw", "10.0.0.1:"),
         " +menu 1 +fullscreen 1 +playerName Ola +playerPassword pw +joinServer 10.0.0.1 +restart"},
        {MenuCommandLine(gpSF, "Ola Nordmann", "p w"),
         " +menu 1 +fullscreen 1 +modPath mods/xpack +ignoreAsserts 1 +playerName Ola Nordmann "
         "+playerPassword p w +restart"},
        {MenuCommandLine(gpBF, "", ""), " +menu 1 +fullscreen 1 +playerName  +playerPassword  +restart"},
    };
    // EXPECT_EQ does not stop the test, so one wrong case still lets the rest be checked and
    // reported.
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
    // The game splits at spaces: an unquoted name with a space is two words to it.
    EXPECT_EQ(SplitCommandLine(" +playerName Ola Nordmann  +restart"),
              (std::vector<std::string>{"+playerName", "Ola", "Nordmann", "+restart"}));
    // The text is compared byte for byte, with its CRLF breaks and its Latin-1 escapes, so it must
    // stay in that single-byte form and not become UTF-8.
    EXPECT_EQ(SpecialForcesMissingMessage(),
              "Yeah right, in your dreams...!\r\nDu m\xE5 jo f\xF8rst kj\xF8pe \"Special Forces\" din "
              "\"ZIVO\" j\xE6vel!\r\n\r\nGo get your knitting...!");
}

// The prefix lives under the temp directory and carries the process id in its name, so two runs at
// once do not share it. The exe only needs to exist, so two bytes are enough.
TEST(GameLaunch, TheGameInAWinePrefix) {
    std::filesystem::path prefix = std::filesystem::temp_directory_path() / ("tallvik-wine-" + std::to_string(getpid()));
    std::filesystem::create_directories(prefix / "drive_c/Program Files/EA GAMES/Battlefield 2");
    std::ofstream(prefix / "drive_c/Program Files/EA GAMES/Battlefield 2/BF2.exe") << "MZ";
    // std::ofstream truncates by default, so each write() replaces system.reg and each scenario
    // below sees only its own keys.
    auto write = [&](const std::string& text) { std::ofstream(prefix / "system.reg") << text; };
    // In system.reg each backslash in a key or value is written doubled, and the C++ source
    // doubles it again. The Special Forces section has no values at all; its header line alone
    // makes expansion true.
    write("WINE REGISTRY Version 2\n\n"
          "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1700000000\n"
          "#time=1d9\n\"InstallDir\"=\"C:\\\\Program Files\\\\EA GAMES\\\\Battlefield 2\"\n"
          "\"Language\"=\"English\"\n\n"
          "[Software\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2 Special Forces] 1700000000\n");
    // FindGameInWinePrefix reads system.reg from the prefix and turns the InstallDir "C:\..." into
    // a path under drive_c in that prefix.
    platform::TGameInstall game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_TRUE(game.found);
    EXPECT_TRUE(game.expansion);
    // Both exe and folder come back as full paths inside the prefix. The exe is the folder plus
    // BF2.exe.
    EXPECT_EQ(game.exe, (prefix / "drive_c/Program Files/EA GAMES/Battlefield 2/BF2.exe").string());
    EXPECT_EQ(game.folder, (prefix / "drive_c/Program Files/EA GAMES/Battlefield 2").string());
    // A 64-bit prefix keeps it under Wow6432Node; no expansion there.
    write("[Software\\\\Wow6432Node\\\\Electronic Arts\\\\EA Games\\\\Battlefield 2] 1\n"
          "\"InstallDir\"=\"C:\\\\Program Files\\\\EA GAMES\\\\Battlefield 2\\\\\"\n");
    // The key is also found under Wow6432Node, and the trailing backslash on InstallDir still
    // leads to the same exe.
    game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_TRUE(game.found);
    EXPECT_FALSE(game.expansion);
    // No key, or a folder without the game: not found, and it says where it looked.
    write("[Software\\\\Other] 1\n");
    // An unrelated key alone gives not found. whereLooked then names the system.reg that was read,
    // so the user can be told where to look.
    game = platform::FindGameInWinePrefix(prefix.string());
    EXPECT_FALSE(game.found);
    EXPECT_EQ(game.whereLooked, (prefix / "system.reg").string());
    // A prefix folder that does not exist has no system.reg, and the result is simply not found.
    EXPECT_FALSE(platform::FindGameInWinePrefix((prefix / "nowhere").string()).found);
    // All checks above are EXPECTs, which do not abort, so this cleanup runs even when one of them
    // fails.
    std::filesystem::remove_all(prefix);
}

// IsUpToDate(own, published) holds only on an exact string match or an empty published value.
// Higher, lower or padded versions all count as news.
TEST(VersionCheck, TheUpToDateRule) {
    EXPECT_TRUE(IsUpToDate("2.5", "2.5"));
    EXPECT_FALSE(IsUpToDate("2.5", "2.6"));
    EXPECT_FALSE(IsUpToDate("2.5", "2.4"));  // a lower one is news too
    EXPECT_FALSE(IsUpToDate("2.5", "2.5 ")); // a trailing blank the pattern captured
    EXPECT_TRUE(IsUpToDate("2.5", ""));      // nothing published, or the page missing
    auto check = [](std::optional<std::string> page) {
        return TVersionCheck("2.5.0.0", "http://home")
            .Check([&](const std::string& url) {
                EXPECT_EQ(url, "http://home/versjon/tallvik.html");
                return page;
            },
                   [](std::string_view p) { return std::string(p.substr(p.find('=') + 1)); });
    };
    // A missing page (nullopt) counts as up to date, the same as an empty published version.
    EXPECT_TRUE(check(std::nullopt).upToDate);
    EXPECT_TRUE(check("Versjon=2.5").upToDate);
    // "Versjon=2.6" parses to "2.6", which differs from "2.5". So upToDate is false, and both
    // versions are filled in for display.
    TVersionStatus newer = check("Versjon=2.6");
    EXPECT_FALSE(newer.upToDate);
    EXPECT_EQ(newer.latestVersion, "2.6");
    EXPECT_EQ(newer.ownVersion, "2.5");
}

// Breaks become CRLF. The first line stands alone, and each later line gets a leading tab and a
// blank line after it. So "a\nb\r\nc" gives "a\r\n" + "\tb\r\n\r\n" + "\tc\r\n\r\n". One line gets
// just CRLF, and empty input stays empty.
TEST(News, TheLineRule) {
    EXPECT_EQ(NewsLines("only"), "only\r\n");
    EXPECT_EQ(NewsLines("a\nb\r\nc"), "a\r\n\tb\r\n\r\n\tc\r\n\r\n");
    EXPECT_EQ(NewsLines(""), "");
}
