#pragma once

#include "ui/TDesktop.h"

namespace tallvik {

// The real desktop: message boxes, the program's dialogs, the system's handler for addresses
// and the game in its Wine prefix (or the registry).
class TQtDesktop : public TDesktop {
public:
    bool Confirm(QWidget* over, const QString& question) override;
    void Inform(QWidget* over, const QString& message) override;
    bool OpenAddress(const std::string& address) override;
    platform::TGameInstall FindGame() override;
    bool StartGame(const platform::TGameInstall& game,
                   const std::vector<std::string>& arguments) override;
    std::optional<std::string> AskForPlayers(QWidget* over, std::string& network) override;
    bool AskLogin(QWidget* over, TLoginValues& values) override;
    void ShowNews(QWidget* over, const std::string& news) override;
    bool AskDownload(QWidget* over) override;
};

} // namespace tallvik
