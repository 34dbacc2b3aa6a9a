// The window's ties to the desktop: the tray (its menu of who plays, its actions) and what the
// user picks on a notice (a friend's, a career's, a favourite server's).
#include "ui/TDesktopLinks.h"

#include "presentation/TrayView.h"
#include "ui/TCareerActions.h"
#include "ui/TCareerTab.h"
#include "ui/TDesktop.h"
#include "ui/TListActions.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPresenceActions.h"
#include "ui/TServerWindow.h"
#include "ui/TToolStrip.h"
#include "ui/TTray.h"
#include "ui/TWindowContext.h"
#include "ui/TlocTallvik.h"

#include <QAction>
#include <QTabWidget>

namespace tallvik {

TDesktopLinks::TDesktopLinks(TlocTallvik& window, TWindowContext& context, TListActions& list,
                             TPresenceActions& presence)
    : QObject(&window), window_(window), c_(context), list_(list), presence_(presence) {
    // From a favourite server's notice: the server window on that server.
    connect(&presence_, &TPresenceActions::ServerAlertAction, this,
            [this](const QString& address, const QString&) {
                window_.ShowAndRaise();
                window_.ShowServers();
                window_.Servers()->SelectAddress(address.toStdString());
            });
    // From a friend's notice: the window on that friend, and "Bli med" starts the game there.
    connect(&presence_, &TPresenceActions::AlertAction, this, &TDesktopLinks::FriendAlert);
    // A career notice shows the player's career.
    connect(c_.careers, &TCareerActions::AlertAction, this,
            [this](const QString& pid, const QString& key) {
                c_.details->PageControl()->setCurrentWidget(c_.details->Career());
                FriendAlert(pid, key);
            });
}

void TDesktopLinks::FriendAlert(const QString& pid, const QString& key) {
    window_.ShowAndRaise();
    c_.grid->SelectPid(pid.toStdString());
    c_.ShowPlayerDetails(pid.toStdString());
    if (key == "join") {
        list_.RunAction([this, pid] { presence_.JoinFromAlert(pid.toStdString()); });
    }
}

void TDesktopLinks::MakeTray() {
    if (tray_ != nullptr || !c_.desktop.TrayAvailable()) {
        return;
    }
    tray_ = new TTray(window_.windowIcon(), &window_);
    connect(tray_, &TTray::ShowWindow, &window_, &TlocTallvik::ShowAndRaise);
    connect(tray_, &TTray::ShowPlayer, this, [this](const QString& pid) {
        window_.ShowAndRaise();
        c_.grid->SelectPid(pid.toStdString());
        c_.ShowPlayerDetails(pid.toStdString());
    });
    connect(tray_, &TTray::RefreshAll, this, [this] { c_.strip->Action("actRefresh")->trigger(); });
    connect(tray_, &TTray::ShowWeek, this, [this] { c_.strip->Action("actWeek")->trigger(); });
    connect(tray_, &TTray::Quit, &window_, &TlocTallvik::Quit);
    c_.onListChanged = [this] {
        if (tray_ != nullptr && c_.session.data != nullptr) {
            tray_->Show(BuildTrayView(*c_.session.data));
        }
    };
    c_.onListChanged();
}

} // namespace tallvik
