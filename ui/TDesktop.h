#pragma once

#include "platform/GameInstall.h"
#include "storage/TSettingsFile.h"
#include "ui/TNotifier.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tallvik {

// The game login the login dialog shows, and takes back after OK.
struct TLoginValues {
    std::string userName, password, gamePath;
    int packChoice = 4; // 1 "SF", 4 no choice shown, else "BF2"; after OK 0 or 1
};

// The first start's greeting: who the user is, on which network, and for the custom network
// its address and header lines.
struct TWelcomeAnswer {
    std::string network; // in: the default; out: the chosen one
    std::string who;     // a nick or a player id, 8-bit text
    std::string customUrl;
    std::string customHeaders;
};

// What the window asks of the desktop and the user: questions and messages, the system's
// handler for addresses, finding and starting the game, and the dialogs whose answers the
// actions need. Each is asked over the given window. The program passes TQtDesktop; tests pass
// a stand-in that records and answers.
class TDesktop {
public:
    virtual ~TDesktop() = default;
    virtual bool Confirm(QWidget* over, const QString& question) = 0; // yes or no
    virtual void Inform(QWidget* over, const QString& message) = 0;
    // Hands the address to the system's handler without waiting for it.
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual platform::TGameInstall FindGame() = 0;
    virtual bool StartGame(const platform::TGameInstall& game,
                           const std::vector<std::string>& arguments) = 0;
    // The add-player dialog: nicks and ids separated by commas, and the network they are on
    // (in: the default one, out: the chosen one); nothing when cancelled.
    virtual std::optional<std::string> AskForPlayers(QWidget* over, std::string& network) = 0;
    // Which network a player is on, the question said (in: the one offered, out: the chosen
    // one); false when cancelled.
    virtual bool AskNetwork(QWidget* over, const QString& question, std::string& network) = 0;
    // A server's password before joining it (the server names itself); nothing when
    // cancelled.
    virtual std::optional<std::string> AskServerPassword(QWidget* over,
                                                         const std::string& serverName) = 0;
    // The login dialog: false when cancelled.
    virtual bool AskLogin(QWidget* over, TLoginValues& values) = 0;
    virtual void ShowNews(QWidget* over, const std::string& news) = 0; // modal
    virtual bool AskDownload(QWidget* over) = 0;                       // the download form: OK
    // The setup dialog over the settings: true after OK, with the settings changed.
    virtual bool AskSetup(QWidget* over, TSettings& settings) = 0;
    // The first start's greeting; false when the user puts it off.
    virtual bool AskWhoYouAre(QWidget* over, TWelcomeAnswer& answer) = 0;
    // Where to save a file: the chosen path, empty when cancelled.
    virtual QString AskSaveFile(QWidget* over, const QString& caption, const QString& suggested,
                                const QString& filter) = 0;
    // The desktop's secret store (the Secret Service): answered is false when no store
    // answers; value is empty when nothing is stored under the key.
    struct TSecret {
        bool answered = false;
        std::string value;
    };
    virtual TSecret ReadSecret(const std::string& key) = 0;
    // False when no store answered (then nothing was stored). An empty value removes it.
    virtual bool WriteSecret(const std::string& key, const std::string& value) = 0;
    // Whether the desktop shows tray icons (a status notifier or the old system tray).
    virtual bool TrayAvailable() = 0;
    // A desktop notification (a friend came online); it does not wait for the user. onAction
    // runs with the key of the action the user picks, where the desktop offers actions.
    virtual void Notify(QWidget* over, const TDesktopNotice& notice,
                        std::function<void(const QString& key)> onAction = {}) = 0;
};

} // namespace tallvik
