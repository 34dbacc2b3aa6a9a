#pragma once

#include <QObject>
#include <QString>

namespace tallvik {

class TListActions;
class TPresenceActions;
class TTray;
class TlocTallvik;
struct TWindowContext;

// The main window's ties to the desktop: the tray icon with its menu (made once the start-up
// has run, where the desktop has a tray), and the actions of the notices it sends: a friend's
// (the window on the friend; "Bli med" joins the friend's server), a career's (the career
// tab), a favourite server's (the server window on it).
class TDesktopLinks : public QObject {
    Q_OBJECT
public:
    TDesktopLinks(TlocTallvik& window, TWindowContext& context, TListActions& list,
                  TPresenceActions& presence);
    void MakeTray();
    TTray* Tray() const { return tray_; }

private:
    void FriendAlert(const QString& pid, const QString& key);

    TlocTallvik& window_;
    TWindowContext& c_;
    TListActions& list_;
    TPresenceActions& presence_;
    TTray* tray_ = nullptr;
};

} // namespace tallvik
