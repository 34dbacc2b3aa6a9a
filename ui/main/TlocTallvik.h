#pragma once

#include "model/TLocale.h"
#include "platform/GameInstall.h"
#include "platform/THttpClient.h"
#include "model/TdmPlayerData.h"
#include "ui/main/TCaptionAnimator.h"
#include "ui/main/TSettingsFile.h"
#include "ui/presence/TVersionCheck.h"

#include <QColor>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QToolButton;

namespace tallvik {

class TAnimatedCursor;
class TProgressBar;
class TGradientPanel;
class TGridMenu;
class TPlayerDetails;
class TPlayerGrid;
class TPHPData;
class TToolGroup;

// How the program was started.
struct TStartOptions {
    bool showSaveButton = false; // the first argument was "/btnsave"
    std::string settingsPath;    // where Players.ini lives
    TLocale locale;
    std::shared_ptr<TVersionCheck> versionCheck;
    std::string browserUrl;    // the server-browser site; empty: no online check
    std::string playerSiteUrl; // the external player statistics site
};

// The main window: the tool bar strip, the details panel on top and the player grid below. It
// owns the settings file in memory, the player list, the main player and the game login for
// the whole run, and saves them at exit.
class TlocTallvik : public QMainWindow {
    Q_OBJECT
public:
    TlocTallvik(TPHPData& client, TStartOptions options, QWidget* parent = nullptr);
    ~TlocTallvik() override;

    // The start-up, in its fixed order, under the splash and the busy cursor; then the stored
    // placement is applied. Errors are reported; only a settings file that cannot be read stops
    // it early.
    void Startup();

    // Fetches the player's statistics when the id is a number text (under the busy cursor, off
    // the window's thread); false for any other text. Errors reach the caller.
    bool FetchPlayer(const std::string& pid);

    // --- what the window holds (the later parts and the tests read it) ---
    TdmPlayerData* Data() const { return data_.get(); }
    TSettingsFile* SettingsFile() const { return settingsFile_.get(); }
    TSettings& Settings() { return settings_; }
    const std::string& OwnVersionText() const { return ownVersion_; }
    bool SaveOnExit() const { return saveOnExit_; }
    void SetSaveOnExit(bool save) { saveOnExit_ = save; }
    bool BlinkPhase() const { return blinkPhase_; }
    const std::vector<std::string>& MapPacks() const { return mapPacks_; }
    QColor DefaultHintColor() const { return defaultHintColor_; }
    TAnimatedCursor* BusyCursor() const { return cursor_.get(); }
    TToolGroup* ToolGroup(const QString& caption) const;
    QAction* Action(const QString& name) const;
    QTimer& TimerLastNed() { return timerLastNed_; }
    QTimer& TimerNyheter() { return timerNyheter_; }
    QTimer& AnimTimer() { return animTimer_; }
    TCaptionAnimator& AnimTitle() { return animTitle_; }
    TProgressBar* Progress() const { return progUpdate_; }
    TGradientPanel* TopPanel() const { return pnlTopp_; }
    TGradientPanel* BottomPanel() const { return pnlBunn_; }
    TPlayerGrid* Grid() const { return grid_; }
    TPlayerDetails* Details() const { return details_; }

    // Fills the details panel for the player with that id; nothing for an unknown id.
    void ShowPlayerDetails(const std::string& pid);
    // A header click: the same column flips the direction, another starts descending.
    void SortByColumn(int column);

    // --- the list's actions ---
    // Fetches every player of the settings file not loaded yet, with the progress bar. The
    // pass goes by the player sections taken when it starts and finds each record by id.
    void RefreshAll();
    // Looks the player up on the server-browser site and shows it; failures are quiet.
    void UpdateOnlineStatus(const std::string& pid);
    void UpdateAllOnlineStatus();
    // The add action once its dialog closed with OK: nicks and ids separated by commas.
    void AddPlayers(const std::string& input);
    TGridMenu* PopupGrid() const { return popupGrid_; }
    platform::THttpClient& Http() { return http_; }
    // The hover summary: the pointer is over this grid cell (row 0 the header, -1 outside).
    void HoverAt(int row, int column, const QPoint& globalPos);
    int HoverRow() const { return hoverRow_; }

    // What the actions ask of the user and the system; the tests put their own in.
    std::function<bool(const QString&)> confirm;                // a yes/no question
    std::function<void(const QString&)> inform;                 // a message
    std::function<bool(const std::string&)> openAddress;        // the system's handler
    std::function<std::optional<std::string>()> askForPlayers;  // the add-player dialog
    // The login dialog: the four values in, and out again after OK (false: cancelled).
    struct LoginValues {
        std::string userName, password, gamePath;
        int packChoice = 4;
    };
    std::function<bool(LoginValues&)> askLogin;
    std::function<platform::TGameInstall()> findGame;
    std::function<bool(const platform::TGameInstall&, const std::vector<std::string>&)> startGame;
    std::function<void(const std::string&)> showNews; // the news dialog, modal
    std::function<bool()> askDownload;                // the download form: true on OK

    // --- presence: the game, the news and the newer version ---
    void Play();
    void ShowNews();
    void DownloadNewVersion();

    // The blink timers' step: the button glows, then not, by turns.
    void BlinkButton(QToolButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    void BuildToolStrip();
    void BuildPanels();
    void ApplyVersionStatus(const TVersionStatus& status);
    void ApplyPlacement();
    void StorePlacement();
    void ExitSave();
    void ShowInfo();
    // A double click or Enter: a player not loaded yet is fetched first.
    void ActivatePlayer(const std::string& pid);
    void BuildGridMenu();
    void ConnectActions();
    // Runs a user's action: errors end it and go to the report.
    void RunAction(const std::function<void()>& action);
    // Waits for a request off the window's thread; a close meanwhile abandons the action.
    template <typename T> T WaitForRequest(std::future<T> request);
    void ToggleSaveOnExit();
    void DeleteSelected();
    void MakeSelectedMain();
    void OpenSelectedOnPlayerSite();
    void NewPlayers();
    void RestoreHintColour();

    TPHPData& client_;
    TStartOptions options_;
    std::unique_ptr<TAnimatedCursor> cursor_;
    std::unique_ptr<TdmPlayerData> data_;
    std::unique_ptr<TSettingsFile> settingsFile_;
    TSettings settings_;
    std::string ownVersion_;
    bool saveOnExit_ = true;
    bool blinkPhase_ = false;
    bool closing_ = false;
    bool closeWaiting_ = false;
    std::vector<std::string> mapPacks_;
    QColor defaultHintColor_;

    std::vector<QAction*> actions_;
    std::vector<TToolGroup*> groups_;
    QToolButton* btnLastNed_ = nullptr;
    QToolButton* btnNews_ = nullptr;
    TGradientPanel* pnlTopp_ = nullptr;
    TGradientPanel* pnlBunn_ = nullptr;
    TProgressBar* progUpdate_ = nullptr;
    TPlayerGrid* grid_ = nullptr;
    TPlayerDetails* details_ = nullptr;
    TGridMenu* popupGrid_ = nullptr;
    platform::THttpClient http_;
    int hoverCol_ = 0;
    int hoverRow_ = 0;
    QTimer timerLastNed_;
    QTimer timerNyheter_;
    QTimer animTimer_;
    TCaptionAnimator animTitle_;
};

} // namespace tallvik
