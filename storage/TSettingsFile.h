#pragma once

#include "model/TdmPlayerData.h"
#include "storage/TIniDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tallvik {

// The settings the main window keeps for the whole run.
struct TSettings {
    std::string MainID;
    std::string LoginName;     // Brukernavn
    std::string LoginPassword; // Passord, as typed
    std::string StoredVersion; // Versjon
    int GamePack = 0;          // 1: Special Forces (Force=1), else 0
    // What later versions added; a file without them reads as before.
    std::string Network = "playbf2"; // Network: the default network of new players
    std::string CustomUrl;           // NetworkAddress: the custom network's address
    std::string CustomHeaders;       // NetworkHeaders: its "Name: value" lines joined by "|"
    std::string OnlineSource;        // OnlineSource: "serverlist", "browser", empty: chosen
    int OnlineMinutes = 2;           // OnlineInterval: the periodic online check, 0: off
    bool Alerts = true;              // Alerts: friend-online notifications
    bool SessionAlerts = false;      // SessionAlerts: a notice when a friend's session ends
    int MaxRequests = 8;             // MaxRequests: requests in flight to one host at once
    std::string Language;            // Language: "en", "nb", empty: the system's
    // WelcomeWho, WelcomeNetwork: the greeting's answer while its network could not be asked;
    // looked up at every start and pass until found.
    std::string WelcomeWho;
    std::string WelcomeNetwork;
    bool KeepInTray = true;       // Tray: closing the window keeps the program in the tray
    bool TrayNoticeShown = false; // TrayNotice: that was said once
    bool StartInTray = false;     // StartInTray: started hidden in the tray at login
    // PasswordStore: the game login's password is in the desktop's secret store, not in
    // Passord= (which is then left out of the file).
    bool PasswordInStore = false;
    // FavouriteServers: the servers the user starred, "ip:port" joined by ","; FavouriteAlert:
    // how many players on a favourite server are worth an alert (0: none).
    std::vector<std::string> FavouriteServers;
    int FavouriteAlert = 0;
    // Not saved: what the secret store did when last asked (-1 not asked, 0 none answered,
    // 1 it answered), for the setup to say where the password is kept.
    int SecretStore = -1;
    // Not saved: the secret store took the password in this run, so Passord= can go. Until it
    // has, a Passord= the file holds stays (a file of an older version, or from another
    // machine, may hold it beside PasswordStore=1).
    bool PasswordTaken = false;
    // Not saved: the server-browser site's address is set, so an empty OnlineSource= means the
    // browser (the setup shows the source in use).
    bool BrowserConfigured = false;
};

// A player's figures as they were at the last saved exit.
struct TStoredStats {
    std::string Accuracy;
    std::string KillsPerRound;
    std::string DeathsPerRound;
    std::string Ratio;
    std::string SPM;
};

// Players.ini: the user's settings, the followed players with their figures at the last saved
// exit, and the window placement. Read whole at start-up; changes go into the copy in memory
// and reach the disk at the exit save.
class TSettingsFile {
public:
    // The player id used when there is no settings file.
    static constexpr const char* kDefaultMainID = "45298761";
    static constexpr const char* kSettings = "settings";

    // A settings file is text of a few hundred bytes a player; beyond this it is not one.
    static constexpr std::size_t kMaxBytes = 8u << 20;

    // Reads the file (an empty document when it does not exist). Throws TallvikError when it
    // exists but cannot be read, or cannot be read as a settings file (ProblemOf), so a run
    // never overwrites a file it could not read.
    explicit TSettingsFile(std::string path);
    // Why the bytes are no settings file: binary data (a NUL byte), a section header missing
    // its "]" (its keys would silently join the section before), or text without any section.
    // Empty when they are one (an empty file is one).
    static std::string ProblemOf(std::string_view bytes);
    // The same from bytes in memory, as if read from a file (no path: it is never saved).
    static TSettingsFile FromBytes(std::string_view bytes);

    const std::string& Path() const { return path_; }
    bool Existed() const { return existed_; }
    TIniDocument& Document() { return document_; }
    const TIniDocument& Document() const { return document_; }

    // Start-up: the settings, and one player per player section in file order (the main player
    // first) with its stored name and figures. Without a file: the default player alone.
    TSettings LoadPlayers(TdmPlayerData& data) const;

    // Exit save: the refreshed players' sections, then the settings, into the copy in memory,
    // then the whole copy replaces the file. Throws TallvikError when the file cannot be
    // written; the old file is then left as it was.
    void SaveSettings(const TdmPlayerData& data, const TSettings& settings);
    // The exit save's changes to the copy in memory alone.
    void WriteSettings(const TdmPlayerData& data, const TSettings& settings);
    // What the user changed during the run, saved at once (atomically, as the exit save): the
    // copy in memory (the sections added and deleted) with the settings written into a copy of
    // it. The players' figures are left to the exit save, so the trend marks keep comparing
    // with the last saved exit. Throws TallvikError as SaveSettings does.
    void SaveChanges(const TSettings& settings) const;
    // The exit save written to the file while the run goes on (the session manager's request
    // to save): the copy in memory stays as it was.
    void SaveCopy(const TdmPlayerData& data, const TSettings& settings) const;

    TStoredStats ReadStoredStats(std::string_view pid) const;
    // The network a player's id belongs to: its section's Network=, else the settings' one.
    std::string NetworkOf(std::string_view pid) const;
    std::string ReadStoredVehicleRatios(std::string_view pid) const;
    // The ratio field of each vehicle row, joined by "¤".
    static std::string VehicleRatios(const std::vector<std::string>& vehicles);

private:
    TSettingsFile() = default;
    static void WriteSettingsSection(TIniDocument& document, const TSettings& settings);
    std::string path_;
    bool existed_ = false;
    TIniDocument document_;
};

} // namespace tallvik
