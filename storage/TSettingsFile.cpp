/*
 * Reads the settings file once and holds it as a TIniDocument, through which every later read and
 * write goes. The constructor rejects a file that ProblemOf finds unfit by throwing, so no object
 * exists that could write over it. LoadPlayers turns the kSettings section into TSettings and each
 * numbered section into a player. WriteSettings puts refreshed players and the settings back into
 * the document, and the Save methods serialize it with an atomic write. SaveChanges and SaveCopy
 * work on copies, so document_ keeps what was loaded or last saved by SaveSettings.
 */
#include "storage/TSettingsFile.h"

#include "model/Latin1.h"
#include "model/NetworkNames.h"
#include "model/Numbers.h"
#include "model/TallvikError.h"
#include "model/Translate.h"
#include "platform/AtomicFile.h"

#include <algorithm>

namespace tallvik {

namespace {
// Field separator inside a vehicle row, and between the fields joined into VehRatio.
const char kSep = '\xA4'; // "¤"
} // namespace

// When ReadWholeFile gives no bytes, existed_ stays false and document_ stays empty; LoadPlayers
// then returns defaults.
TSettingsFile::TSettingsFile(std::string path) : path_(std::move(path)) {
    std::optional<std::string> bytes = platform::ReadWholeFile(path_, kMaxBytes);
    existed_ = bytes.has_value();
    if (existed_) {
        if (std::string problem = ProblemOf(*bytes); !problem.empty()) {
            throw TallvikError(
                Fill(Tr("TSettingsFile", "%1 kan ikke leses som en innstillingsfil: %2. Filen "
                                         "blir ikke skrevet over."),
                     {path_, problem}));
        }
        document_ = TIniDocument::Parse(*bytes);
    }
}

std::string TSettingsFile::ProblemOf(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) {
        return Tr("TSettingsFile", "den inneholder binære data");
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    bool section = false, text = false;
    int number = 0;
    for (std::string_view raw : SplitLines(bytes)) {
        ++number;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                return Fill(Tr("TSettingsFile", "linje %1 begynner en seksjon uten \"]\""),
                            {std::to_string(number)});
            }
            section = true;
        } else {
            text = true;
        }
    }
    // A file of keys with no section would be all preamble to the parser, so nothing in it would
    // be read; a blank or comment-only file passes.
    return text && !section ? Tr("TSettingsFile", "den har ingen seksjon") : std::string();
}

// With no file, the default MainID gets one player with empty texts. Otherwise every key has its
// fallback, and ReadInteger also gives the fallback for a non-integer.
TSettings TSettingsFile::LoadPlayers(TdmPlayerData& data) const {
    TSettings settings;
    if (!existed_) {
        settings.MainID = kDefaultMainID;
        data.AddPlayer(settings.MainID, "", "", "", "", "", "", -1);
        return settings;
    }
    settings.MainID = document_.ReadString(kSettings, "MainID", kDefaultMainID);
    settings.LoginName = document_.ReadString(kSettings, "Brukernavn");
    settings.LoginPassword = document_.ReadString(kSettings, "Passord");
    settings.StoredVersion = document_.ReadString(kSettings, "Versjon");
    settings.GamePack = document_.ReadInteger(kSettings, "Force", 0) != 0 ? 1 : 0;
    settings.Network =
        NormalNetworkName(document_.ReadString(kSettings, "Network", NetworkNames().front()));
    settings.CustomUrl = document_.ReadString(kSettings, "NetworkAddress");
    settings.CustomHeaders = document_.ReadString(kSettings, "NetworkHeaders");
    settings.OnlineSource = document_.ReadString(kSettings, "OnlineSource");
    settings.Language = document_.ReadString(kSettings, "Language");
    settings.WelcomeWho = document_.ReadString(kSettings, "WelcomeWho");
    settings.WelcomeNetwork = document_.ReadString(kSettings, "WelcomeNetwork");
    settings.KeepInTray = document_.ReadInteger(kSettings, "Tray", 1) != 0;
    settings.TrayNoticeShown = document_.ReadInteger(kSettings, "TrayNotice", 0) != 0;
    settings.StartInTray = document_.ReadInteger(kSettings, "StartInTray", 0) != 0;
    settings.PasswordInStore = document_.ReadInteger(kSettings, "PasswordStore", 0) != 0;
    // OnlineInterval is kept to 0..1440 minutes.
    settings.OnlineMinutes =
        std::clamp(document_.ReadInteger(kSettings, "OnlineInterval", 2), 0, 24 * 60);
    settings.Alerts = document_.ReadInteger(kSettings, "Alerts", 1) != 0;
    settings.SessionAlerts = document_.ReadInteger(kSettings, "SessionAlerts", 0) != 0;
    // Example: MaxRequests=100 gives 32, and "abc" gives the fallback 8.
    settings.MaxRequests = std::clamp(document_.ReadInteger(kSettings, "MaxRequests", 8), 1, 32);
    // "ip:port" each; anything else a hand-edited file holds is left out. The text is kept
    // in a variable of its own: the fields are views into it.
    const std::string favourites = document_.ReadString(kSettings, "FavouriteServers");
    for (std::string_view item : SplitFields(favourites, ',')) {
        std::string address(Trim(item));
        bool plain =
            !address.empty() && address.size() <= 253 + 6 && // the longest host name, a port
            address.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"
                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ.-:") == std::string::npos;
        if (plain && std::find(settings.FavouriteServers.begin(), settings.FavouriteServers.end(),
                               address) == settings.FavouriteServers.end()) {
            settings.FavouriteServers.push_back(address);
        }
    }
    settings.FavouriteAlert =
        std::clamp(document_.ReadInteger(kSettings, "FavouriteAlert", 0), 0, 256);

    // Only sections whose names are numbers in this run's locale become players. ReadSections
    // gives each name once, so a duplicated section adds one player.
    for (const std::string& section : document_.ReadSections()) {
        if (!IsNumberText(section, data.Locale())) {
            continue;
        }
        auto read = [&](const char* key) { return document_.ReadString(section, key); };
        // Shown with this run's decimal separator, whatever the run that saved them had, so
        // one grid never mixes "1,30" and "1.51" (accuracy keeps the service's "."). The file
        // keeps its texts as they are.
        auto figure = [&](const char* key) { return StoredTextInLocale(read(key), data.Locale()); };
        // The MainID's player gets 0 as its last argument and every other player gets -1. Accuracy
        // is passed as stored, and the other four figures in this run's locale.
        TPlayer& player =
            data.AddPlayer(section, read("Name"), read("Accuracy"), figure("KillsPerRound"),
                           figure("DeathsPerRound"), figure("Ratio"), figure("SPM"),
                           section == settings.MainID ? 0 : -1);
        player.Network =
            NormalNetworkName(document_.ReadString(section, "Network", settings.Network));
    }
    return settings;
}

// Example: rows "a¤b¤c¤0.5" and "x¤y" give "0.5¤", with an empty second field; no rows give "".
std::string TSettingsFile::VehicleRatios(const std::vector<std::string>& vehicles) {
    std::string joined;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        if (i > 0) {
            joined += kSep;
        }
        // The fourth field of the row; a row without one gives an empty field.
        std::vector<std::string_view> fields = SplitFields(vehicles[i], kSep);
        if (fields.size() > 3) {
            joined += fields[3];
        }
    }
    return joined;
}

// ProblemOf is skipped here, and existed_ is set so LoadPlayers reads the document instead of
// giving defaults.
TSettingsFile TSettingsFile::FromBytes(std::string_view bytes) {
    TSettingsFile file;
    file.existed_ = true;
    file.document_ = TIniDocument::Parse(bytes);
    return file;
}

void TSettingsFile::SaveSettings(const TdmPlayerData& data, const TSettings& settings) {
    WriteSettings(data, settings);
    platform::WriteFileAtomically(path_, document_.Serialize());
}

void TSettingsFile::SaveChanges(const TSettings& settings) const {
    // A copy: what is in memory stays the last saved exit's, which the trend marks compare with.
    TIniDocument copy = document_;
    WriteSettingsSection(copy, settings);
    platform::WriteFileAtomically(path_, copy.Serialize());
}

// The copy carries path_, so it writes the same file while this object's document_ stays
// untouched.
void TSettingsFile::SaveCopy(const TdmPlayerData& data, const TSettings& settings) const {
    TSettingsFile copy = *this;
    copy.SaveSettings(data, settings);
}

void TSettingsFile::WriteSettings(const TdmPlayerData& data, const TSettings& settings) {
    for (int i = 0; i < data.PlayerCount(); ++i) {
        const TPlayer& p = *data.PlayerAt(i);
        if (p.Score.empty() || p.FiguresFrom > 0) {
            // Not refreshed in this run (its figures, if any, shown from the history): its
            // section keeps what was loaded.
            continue;
        }
        document_.WriteString(p.Pid, "Name", p.Nick);
        document_.WriteString(p.Pid, "Accuracy", p.Accuracy);
        document_.WriteString(p.Pid, "KillsPerRound", p.KillsPerRound);
        document_.WriteString(p.Pid, "DeathsPerRound", p.DeathsPerRound);
        document_.WriteString(p.Pid, "Ratio", p.Ratio);
        document_.WriteString(p.Pid, "SPM", p.ScorePerHour);
        // Only the fourth field of each vehicle row is kept; ReadStoredVehicleRatios gives it back
        // joined.
        document_.WriteString(p.Pid, "VehRatio", VehicleRatios(p.Vehicles));
    }
    WriteSettingsSection(document_, settings);
}

// The password key is written while the store is off. It is erased once the store has taken it,
// and left as the file has it while the store is on but has not taken it yet.
void TSettingsFile::WriteSettingsSection(TIniDocument& document, const TSettings& settings) {
    document.WriteString(kSettings, "MainID", settings.MainID);
    document.WriteString(kSettings, "Brukernavn", settings.LoginName);
    if (!settings.PasswordInStore) {
        document.WriteString(kSettings, "Passord", settings.LoginPassword);
    } else if (settings.PasswordTaken) {
        document.EraseKey(kSettings, "Passord"); // kept by the desktop's secret store now
    }
    document.WriteString(kSettings, "Versjon", settings.StoredVersion);
    document.WriteInteger(kSettings, "Force", settings.GamePack == 1 ? 1 : 0);
    // The later keys only where they say something, so an older file stays as it was.
    auto writeNew = [&](const char* key, const std::string& value, const std::string& fallback) {
        // Example: with no Tray key and KeepInTray true, nothing is written. Once false, "0" is
        // written, and from then on the key exists, so it is always written.
        if (value != fallback || document.ValueExists(kSettings, key)) {
            document.WriteString(kSettings, key, value);
        }
    };
    writeNew("Network", settings.Network, "playbf2");
    writeNew("NetworkAddress", settings.CustomUrl, "");
    writeNew("NetworkHeaders", settings.CustomHeaders, "");
    writeNew("OnlineSource", settings.OnlineSource, "");
    writeNew("Language", settings.Language, "");
    writeNew("WelcomeWho", settings.WelcomeWho, "");
    writeNew("WelcomeNetwork", settings.WelcomeNetwork, "");
    writeNew("Tray", settings.KeepInTray ? "1" : "0", "1");
    writeNew("TrayNotice", settings.TrayNoticeShown ? "1" : "0", "0");
    writeNew("StartInTray", settings.StartInTray ? "1" : "0", "0");
    writeNew("PasswordStore", settings.PasswordInStore ? "1" : "0", "0");
    writeNew("OnlineInterval", std::to_string(settings.OnlineMinutes), "2");
    writeNew("Alerts", settings.Alerts ? "1" : "0", "1");
    writeNew("SessionAlerts", settings.SessionAlerts ? "1" : "0", "0");
    writeNew("MaxRequests", std::to_string(settings.MaxRequests), "8");
    // Joined with "," and no blanks, which LoadPlayers splits and trims again.
    std::string favourites;
    for (const std::string& address : settings.FavouriteServers) {
        favourites += (favourites.empty() ? "" : ",") + address;
    }
    writeNew("FavouriteServers", favourites, "");
    writeNew("FavouriteAlert", std::to_string(settings.FavouriteAlert), "0");
}

// The pid's own Network comes first, then the settings section's, then the first known network
// name; the result is normalized.
std::string TSettingsFile::NetworkOf(std::string_view pid) const {
    return NormalNetworkName(document_.ReadString(
        pid, "Network", document_.ReadString(kSettings, "Network", NetworkNames().front())));
}

// Missing keys give empty texts. The braces fill TStoredStats in its members' declared order, so
// that order must match these five reads.
TStoredStats TSettingsFile::ReadStoredStats(std::string_view pid) const {
    return {document_.ReadString(pid, "Accuracy"), document_.ReadString(pid, "KillsPerRound"),
            document_.ReadString(pid, "DeathsPerRound"), document_.ReadString(pid, "Ratio"),
            document_.ReadString(pid, "SPM")};
}

std::string TSettingsFile::ReadStoredVehicleRatios(std::string_view pid) const {
    return document_.ReadString(pid, "VehRatio");
}

} // namespace tallvik
