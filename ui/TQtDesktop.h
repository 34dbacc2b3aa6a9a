#pragma once

#include "ui/TDesktop.h"

#include <memory>

class QSystemTrayIcon;

namespace tallvik {

// The real desktop: message boxes, the program's dialogs, the system's handler for addresses
// and the game in its Wine prefix (or the registry).
class TQtDesktop : public TDesktop {
public:
    TQtDesktop();
    ~TQtDesktop() override;
    bool Confirm(QWidget* over, const QString& question) override;
    void Inform(QWidget* over, const QString& message) override;
    bool OpenAddress(const std::string& address) override;
    platform::TGameInstall FindGame() override;
    bool StartGame(const platform::TGameInstall& game,
                   const std::vector<std::string>& arguments) override;
    std::optional<std::string> AskForPlayers(QWidget* over, std::string& network) override;
    bool AskLogin(QWidget* over, TLoginValues& values) override;
    bool AskNetwork(QWidget* over, const QString& question, std::string& network) override;
    std::optional<std::string> AskServerPassword(QWidget* over,
                                                 const std::string& serverName) override;
    void ShowNews(QWidget* over, const std::string& news) override;
    bool AskDownload(QWidget* over) override;
    // The desktop's notification service (freedesktop, over D-Bus); where there is none, a
    // message of a tray icon; where there is neither, nothing.
    void Notify(QWidget* over, const TDesktopNotice& notice,
                std::function<void(const QString& key)> onAction) override;
    bool TrayAvailable() override;
    TSecret ReadSecret(const std::string& key) override;
    bool WriteSecret(const std::string& key, const std::string& value) override;
    QString AskSaveFile(QWidget* over, const QString& caption, const QString& suggested,
                        const QString& filter) override;
    bool AskSetup(QWidget* over, TSettings& settings) override;
    bool AskWhoYouAre(QWidget* over, TWelcomeAnswer& answer) override;

private:
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<class TNotifier> notifier_;
};

} // namespace tallvik
