#pragma once

#include "presentation/TSession.h"
#include "presentation/TStartOptions.h"

#include <QMainWindow>
#include <QTimer>
#include <atomic>

#include <memory>
#include <string>

namespace tallvik {

class TDesktop;
class TGradientPanel;
class TGridHover;
class TListActions;
class TStatsClients;
class TPlayerPasses;
class TPresenceActions;
struct TWindowContext;

// The main window: the tool bar strip, the details panel on top and the player grid below. It
// builds its parts, forwards the user's events to them, and owns what the run holds (the
// settings file, the player list, the main player, the game login), saved at exit.
class TlocTallvik : public QMainWindow {
    Q_OBJECT
public:
    // The statistics clients and the desktop outlive the window.
    TlocTallvik(TStatsClients& clients, TStartOptions options, TDesktop& desktop,
                QWidget* parent = nullptr);
    ~TlocTallvik() override;

    // The start-up, in its fixed order, under the splash and the busy cursor: the settings
    // file, the stored players, the placement. Then, with the window up, the main player's
    // fetch and the version check, which closing the window cancels. Errors are reported; only
    // a settings file that cannot be read stops it early.
    void Startup();
    // True once the whole start-up has run.
    bool Started() const;
    // Returns once the part of the start-up that runs with the window up has ended (at once
    // when none is pending), the window live meanwhile.
    void WaitForStartup();

signals:
    // The start-up has ended: run to its end (Started), or given up because the window closed.
    void StartupFinished();
    // The window has closed for good, its exit save done (the program may end now, also when
    // the window was hidden in the tray).
    void Closed();

public:
    // What the window holds for the run (the list, the settings file and the settings).
    TSession& Session();

    // Choosing a player: the details panel shows it; nothing for an unknown id.
    void ShowPlayerDetails(const std::string& pid);
    // A header click: the same column flips the direction, another starts descending.
    void SortByColumn(int column);
    // Ends the program with the exit save (Ctrl+Q, the tray's "Avslutt", a signal to end).
    void Quit();
    // A problem of the desktop's (UTF-8) said in the message bar, as the window's own are.
    void SayProblem(const std::string& key, const std::string& text);
    // The session manager's request to save: the exit save and the placement written now,
    // while the program goes on (what is in memory stays the last saved exit's).
    void SaveForSession();
    // Brings the window back (from the tray, or behind others) to the front.
    void ShowAndRaise();
    // The server window, made when first asked for, with the list as kept (fetched anew when
    // it is due).
    void ShowServers();
    class TServerWindow* Servers() const {
        return servers_;
    }
    class TTray* Tray() const;
    // Play sessions: the presence kept at each check, the sessions and week windows.
    class TSessionActions* Sessions() const {
        return sessions_;
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPanels();
    void ConnectActions();
    void ShowInfo();
    void ApplyPlacement();
    void FitInScreen();
    void StorePlacement();
    void ExitSave();

    std::unique_ptr<TWindowContext> c_;
    TPresenceActions* presence_;
    TPlayerPasses* passes_;
    TListActions* list_;
    TGridHover* hover_;
    TGradientPanel* pnlTopp_ = nullptr;
    bool closing_ = false;
    bool quitting_ = false; // the user ends the program, not just the window
    bool fitted_ = false;   // fitted into the screen once it was first shown
    class TDesktopLinks* links_ = nullptr;
    class TServerWindow* servers_ = nullptr;
    class TSessionActions* sessions_ = nullptr;
    class TStartup* startup_ = nullptr;
};

} // namespace tallvik
