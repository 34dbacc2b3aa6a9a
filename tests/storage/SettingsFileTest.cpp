/*
 * Tests for loading and saving the players file through TSettingsFile together with TdmPlayerData,
 * for TWindowPlacement, and for the atomic write and data folder helpers. The fixture makes a
 * fresh temporary folder for each test and points path at Players.ini inside it. Its helpers write
 * and read raw bytes, list player ids in data order, fill in a player as a refresh would, and list
 * the sections actually on disk. The tests show that loading fills the player list in file order
 * along with settings and defaults. Saving writes refreshed players and settings keys, keeps keys
 * and sections it does not own, and reports failures as TallvikError naming the path.
 */
#include "model/TallvikError.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "storage/TSettingsFile.h"
#include "storage/TWindowPlacement.h"

#include "../TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tallvik;
using test::Row;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder; data is one player list using a decimal comma, reused across the
// cases of a test.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the pattern must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/tallvik-settings-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/Players.ini";
    }
    // remove_all also removes sub folders and links a test has made.
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps CR LF as written, so expected texts compare byte for byte.
    void WriteFile(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Ids come in the order data holds them, which the tests compare with the order of the file.
    std::vector<std::string> Pids(const TdmPlayerData& data) const {
        std::vector<std::string> pids;
        for (int i = 0; i < data.PlayerCount(); ++i) {
            pids.push_back(data.PlayerAt(i)->Pid);
        }
        return pids;
    }
    // A player as a refresh leaves it.
    static void Refresh(TPlayer& p, const std::string& nick) {
        p.Nick = nick;
        p.Score = "100";
        p.Accuracy = "19.85";
        p.KillsPerRound = "1,25";
        p.DeathsPerRound = "0,50";
        p.Ratio = "2,50";
        p.ScorePerHour = "60,0000";
        // The save test expects VehRatio to hold the fourth column of each row in this order, with
        // row t's empty cell kept empty.
        p.Vehicles = {Row({"a", "1", "2", "1,561", "0"}), Row({"b", "1", "2", "1,560", "0"}),
                      Row({"c", "1", "2", "0,000", "0"}), Row({"d", "1", "2", "3,000", "0"}),
                      Row({"e", "1", "2", "1,000", "0"}), Row({"f", "1", "2", "0,500", "0"}),
                      Row({"t", "6", "12", "", "0"}),     Row({"v", "1", "2", "1,270", "0"})};
    }
    // Parsing what is on disk shows the section order a real save produced, not the in-memory
    // document.
    std::vector<std::string> SectionsOnDisk() const {
        return TIniDocument::Parse(ReadFile()).ReadSections();
    }

    std::string dir, path;
    TdmPlayerData data{TLocale::WithDecimalComma(), "", ""};
};

} // namespace

TEST_F(SettingsFileTest, FirstRunListsTheDefaultPlayerAndCreatesTheFileAtExit) {
    TSettingsFile file(path);
    // No file exists yet, so Existed is false.
    EXPECT_FALSE(file.Existed());
    TSettings settings = file.LoadPlayers(data);
    EXPECT_EQ(settings.MainID, TSettingsFile::kDefaultMainID);
    // With no file, the default id is listed as the main player even though it has no section.
    EXPECT_EQ(Pids(data), std::vector<std::string>{TSettingsFile::kDefaultMainID});
    // The document has no section for it until a save.
    EXPECT_FALSE(file.Document().SectionExists(TSettingsFile::kDefaultMainID));

    // Closing stores the placement first; the main player was fetched.
    TWindowPlacement placement;
    placement.StoreToFile(path);
    // Refreshing the player is what gets its section written; the next test shows that without a
    // refresh none is written.
    Refresh(*data.PlayerAt(0), "Tallvik Veteran");
    file.SaveSettings(data, settings);
    placement.StoreToFile(path);
    // After these steps the file holds the fetched player's section, then settings, then
    // Formstate.
    EXPECT_EQ(SectionsOnDisk(),
              (std::vector<std::string>{TSettingsFile::kDefaultMainID, "settings", "Formstate"}));
    // Only the owner's read and write bits are set; group and others get nothing.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsFileTest, FirstRunWithoutAFetchListsNoPlayerNextTime) {
    TSettingsFile file(path);
    TSettings settings = file.LoadPlayers(data);
    file.SaveSettings(data, settings);
    TWindowPlacement().StoreToFile(path);
    EXPECT_EQ(SectionsOnDisk(), (std::vector<std::string>{"settings", "Formstate"}));

    TdmPlayerData next(TLocale::WithDecimalComma(), "", "");
    // With the file present but no player section, MainID still reads as the default, yet no
    // player is listed.
    EXPECT_EQ(TSettingsFile(path).LoadPlayers(next).MainID, TSettingsFile::kDefaultMainID);
    EXPECT_EQ(next.PlayerCount(), 0);
}

TEST_F(SettingsFileTest, LoadingReadsSettingsAndPlayersInFileOrder) {
    // The main player is listed first and the rest in file order. An empty MainID stays empty.
    // Force reads as GamePack, 0 for text and 1 for 7. Only number-like section names become
    // players: "12a" and "Formstate" are skipped, "-1" is kept, "0111" does not match "111", and
    // with the decimal comma "1,5" is listed but "1.5" is not.
    struct Case {
        std::string file;
        std::vector<std::string> pids;
        std::string mainId;
        int gamePack;
    } cases[] = {
        {"[111]\nName=a\n[settings]\nMainID=222\nForce=1\n[222]\nName=main\n[333]\n",
         {"222", "111", "333"},
         "222",
         1},
        {"[settings]\nMainID=\nForce=abc\n[111]\n[222]\n", {"111", "222"}, "", 0}, // main deleted
        {"[settings]\nForce=7\n[Formstate]\nFlags=0\n[12a]\n[-1]\n[111]\n",
         {"-1", "111"},
         TSettingsFile::kDefaultMainID,
         1},
        {"[111]\n[settings]\nMainID=0111\n", {"111"}, "0111", 0},      // ids compare exactly
        {"[1,5]\n[1.5]\n", {"1,5"}, TSettingsFile::kDefaultMainID, 0}, // "," system
    };
    // Each case rewrites the file and clears the players before loading.
    for (const auto& c : cases) {
        WriteFile(c.file);
        data.ClearPlayers();
        TSettings settings = TSettingsFile(path).LoadPlayers(data);
        EXPECT_EQ(Pids(data), c.pids) << c.file;
        EXPECT_EQ(settings.MainID, c.mainId) << c.file;
        EXPECT_EQ(settings.GamePack, c.gamePack) << c.file;
    }
    // The password line has blanks and an '=' inside its value; Brukernavn, Passord and Versjon
    // feed the login name, password and stored version.
    WriteFile("[settings]\nBrukernavn=ola\nPassord= p=w \nVersjon=2.5\n"
              "[111]\nName=\xC6rlig\nAccuracy=19.85\nKillsPerRound=1,25\nDeathsPerRound=0,5\n"
              "Ratio=2,50\nSPM=60,0000\n");
    data.ClearPlayers();
    TSettings settings = TSettingsFile(path).LoadPlayers(data);
    EXPECT_EQ(settings.LoginName, "ola");
    // The blanks around the password are trimmed, while the '=' inside it stays.
    EXPECT_EQ(settings.LoginPassword, "p=w");
    EXPECT_EQ(settings.StoredVersion, "2.5");
    const TPlayer& p = *data.FindPlayer("111");
    EXPECT_EQ(p.Nick, "\xC6rlig");
    EXPECT_EQ(p.Accuracy, "19.85");
    EXPECT_EQ(p.KillsPerRound, "1,25");
    EXPECT_EQ(p.DeathsPerRound, "0,5");
    EXPECT_EQ(p.Ratio, "2,50");
    EXPECT_EQ(p.ScorePerHour, "60,0000");
    // Score is not read from the file, so a loaded player starts with an empty Score.
    EXPECT_TRUE(p.Score.empty());
}

TEST_F(SettingsFileTest, ExitSaveWritesRefreshedPlayersAndSettingsOnly) {
    WriteFile("[settings]\nMainID=111\n[111]\nName=old\nAccuracy=1.00\nCustom=kept\n"
              "[222]\nName=untouched\nSPM=9\n[Formstate]\nFlags=0\n");
    TSettingsFile file(path);
    TSettings settings = file.LoadPlayers(data);
    Refresh(*data.FindPlayer("111"), "new");
    // A player added in this run whose fetch brought nothing: only its empty Name.
    file.Document().WriteString("333", "Name", "");
    // Player 333 was never refreshed, so the save leaves its section as it is.
    data.AddPlayer("333", "", "", "", "", "", "", -1);
    TPlayer& empty = data.AddPlayer("444", "", "", "", "", "", "", -1);
    // A Score marks the player as refreshed, so every stat key is written, empty ones included,
    // even without vehicles.
    empty.Score = "0"; // refreshed, but without a vehicle table
    settings.LoginName = "kari";
    settings.StoredVersion = "2.6";
    settings.GamePack = 1;
    file.SaveSettings(data, settings);

    // Settings keys come in a fixed order, with Passord written empty. In 111 the existing keys
    // keep their places and new ones follow Custom. 222 and Formstate are untouched, and 333 and
    // 444 stay at the end.
    EXPECT_EQ(ReadFile(),
              "[settings]\r\nMainID=111\r\nBrukernavn=kari\r\nPassord=\r\n"
              "Versjon=2.6\r\nForce=1\r\n\r\n"
              "[111]\r\nName=new\r\nAccuracy=19.85\r\nCustom=kept\r\n"
              "KillsPerRound=1,25\r\nDeathsPerRound=0,50\r\nRatio=2,50\r\n"
              "SPM=60,0000\r\nVehRatio=" +
                  Row({"1,561", "1,560", "0,000", "3,000", "1,000", "0,500", "", "1,270"}) +
                  "\r\n\r\n"
                  "[222]\r\nName=untouched\r\nSPM=9\r\n\r\n"
                  "[Formstate]\r\nFlags=0\r\n\r\n"
                  "[333]\r\nName=\r\n\r\n"
                  "[444]\r\nName=\r\nAccuracy=\r\nKillsPerRound=\r\nDeathsPerRound=\r\n"
                  "Ratio=\r\nSPM=\r\nVehRatio=\r\n\r\n");
    // Stored stats are read back from the document after the save; an unknown id gives empty
    // fields.
    TStoredStats stored = file.ReadStoredStats("111");
    EXPECT_EQ(stored.Accuracy, "19.85");
    EXPECT_EQ(stored.SPM, "60,0000");
    EXPECT_EQ(file.ReadStoredStats("999").Ratio, "");
    // The vehicle ratios are joined by the byte 0xA4.
    EXPECT_EQ(file.ReadStoredVehicleRatios("111").substr(0, 6), "1,561\xA4");
    EXPECT_EQ(file.ReadStoredVehicleRatios("222"), "");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = "[settings]\r\nMainID=111\r\n";
    WriteFile(old);
    TSettingsFile file(path);
    TSettings settings = file.LoadPlayers(data);
    // The padding makes the file larger than the 4096-byte limit set below.
    file.Document().WriteString("settings", "Padding", std::string(100000, 'x'));

    // The file system refuses the write half-way (a file size limit).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    try {
        file.SaveSettings(data, settings);
        ADD_FAILURE() << "the save reported success";
    } catch (const TallvikError& e) {
        // The error message holds the file's path.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // The limit and the signal are restored before any further file work.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(ReadFile(), old);
    // Exactly one entry is left in the folder, so no temporary file remains beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A folder that cannot exist is an error naming the path too.
    EXPECT_THROW(platform::WriteFileAtomically(path + "/inside", "x"), TallvikError);
}

TEST_F(SettingsFileTest, ASaveWritesThroughASymbolicLink) {
    // Players.ini kept elsewhere (a synchronised folder, say) and linked in: the link stays a
    // link and the file it points to gets the new content, replaced in one step beside it.
    fs::create_directory(dir + "/real");
    std::ofstream(dir + "/real/Players.ini", std::ios::binary) << "[settings]\r\nMainID=1\r\n";
    // The link target is relative and resolves against the folder that holds the link.
    fs::create_symlink("real/Players.ini", path);
    platform::WriteFileAtomically(path, "[settings]\r\nMainID=2\r\n");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(), "[settings]\r\nMainID=2\r\n");
    // The real folder still holds one entry, so no temporary file is left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/real"), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsAnError) {
    // A folder in place of the file makes the read fail when the object is constructed.
    fs::create_directory(path); // Players.ini is a folder
    try {
        TSettingsFile file(path);
        ADD_FAILURE() << "no error";
    } catch (const TallvikError& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

TEST_F(SettingsFileTest, TheFileLivesWhereTheUserSays) {
    // TALLVIK_DATA_DIR picks the folder, and the file inside it is Players.ini.
    setenv("TALLVIK_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(platform::SettingsFilePath(), path);
    unsetenv("TALLVIK_DATA_DIR");
    // Without the variable the folder is chosen elsewhere, but the file name stays the same.
    EXPECT_EQ(fs::path(platform::SettingsFilePath()).filename(), "Players.ini");
}

TEST(WindowPlacement, DecidesWhatToApply) {
    // current supplies each NormalPos field that is missing or unreadable.
    const TRectangle current{10, 20, 110, 220};
    // PixelsPerInch must equal the current 96 and NormalPos must be present and not empty, or
    // nothing is applied. A bad field takes the current one (x gives 10, the empty one gives 110),
    // a left edge past the right drops the rectangle but keeps the show state, extra fields are
    // ignored, and ShowCmd 1 or junk gives Normal, 2 or 6 gives Minimized and 3 gives Maximized.
    struct Case {
        std::string formstate;
        bool apply;
        std::optional<TRectangle> rect;
        TWindowPlacement::Show show;
    } cases[] = {
        {"PixelsPerInch=96\nNormalPos=1,2,300,400\nShowCmd=1", true, TRectangle{1, 2, 300, 400},
         TWindowPlacement::Show::Normal},
        {"PixelsPerInch=120\nNormalPos=1,2,300,400\nShowCmd=3", false, {}, {}},
        {"PixelsPerInch=96\nShowCmd=3", false, {}, {}},
        {"PixelsPerInch=96\nNormalPos=\nShowCmd=3", false, {}, {}},
        {"NormalPos=1,2,300,400", false, {}, {}},
        {"PixelsPerInch=96\nNormalPos=x,2,,400\nShowCmd=2", true, TRectangle{10, 2, 110, 400},
         TWindowPlacement::Show::Minimized},
        {"PixelsPerInch=96\nNormalPos=500,2,300,400\nShowCmd=6", true, std::nullopt,
         TWindowPlacement::Show::Minimized},
        {"PixelsPerInch=96\nNormalPos=5\nShowCmd=3", true, TRectangle{5, 20, 110, 220},
         TWindowPlacement::Show::Maximized},
        {"PixelsPerInch=96\nNormalPos=1,2,3,4,5,6\nShowCmd=junk", true, TRectangle{1, 2, 3, 4},
         TWindowPlacement::Show::Normal},
    };
    for (const auto& c : cases) {
        auto decision = TWindowPlacement::Decide(TIniDocument::Parse("[Formstate]\n" + c.formstate),
                                                 96, current);
        ASSERT_EQ(decision.has_value(), c.apply) << c.formstate;
        if (decision) {
            EXPECT_EQ(decision->rect, c.rect) << c.formstate;
            EXPECT_EQ(decision->show, c.show) << c.formstate;
        }
    }
    TIniDocument doc;
    TWindowPlacement placement{3, 2, {-5, 6, 700, 800}, 96, 16776176};
    placement.WriteTo(doc);
    // WriteTo writes Flags, ShowCmd, NormalPos, PixelsPerInch and Color in that order, joining
    // NormalPos with commas and keeping the negative left edge.
    EXPECT_EQ(doc.Serialize(), "[Formstate]\r\nFlags=3\r\nShowCmd=2\r\nNormalPos=-5,6,700,800\r\n"
                               "PixelsPerInch=96\r\nColor=16776176\r\n\r\n");
}

TEST(SettingsFileNetworks, EachPlayerHasANetworkAndOlderFilesReadAsBefore) {
    TdmPlayerData data(TLocale::WithDecimalComma(), "", "");
    // A file of before networks: everyone on the default network, and its save adds nothing.
    std::string old = "[settings]\r\nMainID=7\r\n\r\n[7]\r\nName=A\r\n\r\n";
    // FromBytes builds the object from a text without reading any file.
    TSettingsFile before = TSettingsFile::FromBytes(old);
    TSettings settings = before.LoadPlayers(data);
    EXPECT_EQ(settings.Network, "playbf2");
    EXPECT_EQ(data.FindPlayer("7")->Network, "playbf2");
    // WriteSettings changes the document only, and saving unchanged defaults adds none of the
    // newer keys.
    before.WriteSettings(data, settings);
    EXPECT_EQ(before.Document().Serialize().find("Network"), std::string::npos);
    EXPECT_EQ(before.Document().Serialize().find("Online"), std::string::npos);
    EXPECT_EQ(before.Document().Serialize().find("Language"), std::string::npos);
    EXPECT_EQ(before.Document().Serialize().find("Alerts"), std::string::npos); // SessionAlerts too
    // A section's own network, else the settings' one; a name of a later version reads as the
    // default.
    data.ClearPlayers();
    TSettingsFile file =
        TSettingsFile::FromBytes("[settings]\nNetwork=BF2Hub\nOnlineInterval=9999\nAlerts=0\n"
                                 "[7]\n[8]\nNetwork=playbf2\n[9]\nNetwork=future\n");
    settings = file.LoadPlayers(data);
    // The settings' network name is lower-cased.
    EXPECT_EQ(settings.Network, "bf2hub");
    // OnlineInterval is capped at a day, so 9999 reads as 1440 minutes.
    EXPECT_EQ(settings.OnlineMinutes, 24 * 60);
    EXPECT_FALSE(settings.Alerts);
    EXPECT_EQ(data.FindPlayer("7")->Network, "bf2hub");
    EXPECT_EQ(data.FindPlayer("8")->Network, "playbf2");
    // An unknown network name reads as the default, not as the settings' network.
    EXPECT_EQ(data.FindPlayer("9")->Network, "playbf2");
    // NetworkOf applies the same rule to the document's sections.
    EXPECT_EQ(file.NetworkOf("7"), "bf2hub");
    EXPECT_EQ(file.NetworkOf("8"), "playbf2");
    // What the user set is written under the new keys.
    settings.Network = "custom";
    settings.CustomUrl = "http://stats.example.org";
    settings.Language = "en";
    file.WriteSettings(data, settings);
    EXPECT_EQ(file.Document().ReadString("settings", "Language"), "en");
    EXPECT_EQ(file.Document().ReadString("settings", "Network"), "custom");
    // The custom address is stored under NetworkAddress.
    EXPECT_EQ(file.Document().ReadString("settings", "NetworkAddress"), "http://stats.example.org");
    EXPECT_EQ(file.Document().ReadString("settings", "Alerts"), "0");
    // With no favourite servers the key is not written.
    EXPECT_EQ(file.Document().ReadString("settings", "FavouriteServers", "none"), "none");
}

TEST(SettingsFile, FavouriteServersAreAddressesOnlyAndWrittenWhenThereAreAny) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    // The list holds blanks, an empty entry, a name without a port, an entry with ';' and a
    // duplicate.
    TSettingsFile file = TSettingsFile::FromBytes(
        "[settings]\nFavouriteServers= 1.2.3.4:16567 ,,bad address,a;b:1,1.2.3.4:16567,"
        "host.example.org:29900\nFavouriteAlert=9999\n");
    TSettings settings = file.LoadPlayers(data);
    // Entries are trimmed, bad and empty ones dropped, and a repeat keeps only its first place.
    EXPECT_EQ(settings.FavouriteServers,
              (std::vector<std::string>{"1.2.3.4:16567", "host.example.org:29900"}));
    // FavouriteAlert is capped, so 9999 reads as 256.
    EXPECT_EQ(settings.FavouriteAlert, 256);
    settings.FavouriteServers.push_back("5.6.7.8:16567");
    settings.FavouriteAlert = 12;
    file.WriteSettings(data, settings);
    // Favourites are joined by commas without blanks.
    EXPECT_EQ(file.Document().ReadString("settings", "FavouriteServers"),
              "1.2.3.4:16567,host.example.org:29900,5.6.7.8:16567");
    EXPECT_EQ(file.Document().ReadString("settings", "FavouriteAlert"), "12");
}

// Every key the settings carry, with values long enough to live on the heap, comes back as it
// was written: a field read through a view of a text that is gone would come back changed.
TEST_F(SettingsFileTest, EveryKeyRoundTripsWithLongValues) {
    // The tail pushes each string past any small-string buffer, so the values live on the heap.
    const std::string tail(48, 'x');
    TSettings out;
    out.MainID = "1234567890123";
    out.LoginName = "Ola Nordmann med et langt brukernavn " + tail;
    out.LoginPassword = "et passord som ikke får plass i en kort streng " + tail;
    out.StoredVersion = "1.2.3.4-" + tail;
    out.GamePack = 1;
    out.Network = "custom";
    out.CustomUrl = "http://stats.example.org:8080/" + tail;
    out.CustomHeaders = "Host: stats.example.org|User-Agent: GameSpyHTTP/1.0 " + tail;
    out.OnlineSource = "browser";
    out.OnlineMinutes = 17;
    out.Alerts = false;
    out.SessionAlerts = true;
    out.MaxRequests = 3;
    out.Language = "en";
    out.WelcomeWho = "en spiller med et langt navn " + tail;
    out.WelcomeNetwork = "bf2hub";
    out.KeepInTray = false;
    out.TrayNoticeShown = true;
    out.StartInTray = true;
    for (int i = 0; i < 40; ++i) {
        out.FavouriteServers.push_back("server-" + std::to_string(i) + ".a-long-host-name." +
                                       std::string(20, 'h') + ".example.org:16567");
    }
    out.FavouriteAlert = 31;
    {
        TSettingsFile file(path);
        file.SaveSettings(data, out);
    }
    TdmPlayerData again(TLocale::WithDecimalComma(), "", "");
    TSettings in = TSettingsFile(path).LoadPlayers(again);
    EXPECT_EQ(in.MainID, out.MainID);
    EXPECT_EQ(in.LoginName, out.LoginName);
    EXPECT_EQ(in.LoginPassword, out.LoginPassword);
    EXPECT_EQ(in.StoredVersion, out.StoredVersion);
    EXPECT_EQ(in.GamePack, out.GamePack);
    EXPECT_EQ(in.Network, out.Network);
    EXPECT_EQ(in.CustomUrl, out.CustomUrl);
    EXPECT_EQ(in.CustomHeaders, out.CustomHeaders);
    EXPECT_EQ(in.OnlineSource, out.OnlineSource);
    EXPECT_EQ(in.OnlineMinutes, out.OnlineMinutes);
    EXPECT_EQ(in.Alerts, out.Alerts);
    EXPECT_EQ(in.SessionAlerts, out.SessionAlerts);
    EXPECT_EQ(in.MaxRequests, out.MaxRequests);
    EXPECT_EQ(in.Language, out.Language);
    EXPECT_EQ(in.WelcomeWho, out.WelcomeWho);
    EXPECT_EQ(in.WelcomeNetwork, out.WelcomeNetwork);
    EXPECT_EQ(in.KeepInTray, out.KeepInTray);
    EXPECT_EQ(in.TrayNoticeShown, out.TrayNoticeShown);
    EXPECT_EQ(in.StartInTray, out.StartInTray);
    EXPECT_EQ(in.FavouriteServers, out.FavouriteServers);
    EXPECT_EQ(in.FavouriteAlert, out.FavouriteAlert);
    // A short single favourite too (a view into a text on the stack).
    TSettingsFile one = TSettingsFile::FromBytes("[settings]\nFavouriteServers=1.2.3.4:1\n");
    EXPECT_EQ(one.LoadPlayers(again).FavouriteServers, std::vector<std::string>{"1.2.3.4:1"});
}

// A password beside the store's mark (a file of an older version, or from another machine)
// stays in the file until the store has taken it.
TEST(SettingsFile, APasswordLeavesTheFileOnlyOnceTheStoreTookIt) {
    TdmPlayerData data(TLocale::WithDecimalComma());
    TSettingsFile file =
        TSettingsFile::FromBytes("[settings]\nPassord=hemmelig\nPasswordStore=1\n");
    TSettings settings = file.LoadPlayers(data);
    // PasswordStore=1 marks the password as kept in the store.
    EXPECT_TRUE(settings.PasswordInStore);
    file.WriteSettings(data, settings);
    // Until PasswordTaken is set, the plain password stays in the file.
    EXPECT_EQ(file.Document().ReadString("settings", "Passord"), "hemmelig");
    settings.PasswordTaken = true;
    file.WriteSettings(data, settings);
    // Once taken, the Passord key goes, but the store mark stays.
    EXPECT_FALSE(file.Document().ValueExists("settings", "Passord"));
    EXPECT_EQ(file.Document().ReadString("settings", "PasswordStore"), "1");
}
