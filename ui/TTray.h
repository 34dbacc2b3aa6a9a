#pragma once

#include "presentation/TrayView.h"

#include <QObject>

#include <memory>
#include <string>

class QMenu;
class QSystemTrayIcon;

namespace tallvik {

// The program's icon in the desktop's tray: how many followed players are online in its
// tooltip, and a menu with each of them (showing the window on that player), "Vis Tallvik",
// "Oppdater alle" and "Avslutt". With it, closing the window keeps the program running.
class TTray : public QObject {
    Q_OBJECT
public:
    explicit TTray(const QIcon& icon, QObject* parent = nullptr);
    ~TTray() override;

    // Shows what the list says now; the menu is built anew only when that changed.
    void Show(const TTrayView& view);
    QMenu* Menu() const { return menu_.get(); }
    QString ToolTip() const;
    // A message from the icon (the first time the window is closed to the tray).
    void Say(const QString& title, const QString& text);

signals:
    void ShowWindow();
    void ShowPlayer(const QString& pid);
    void RefreshAll();
    void ShowWeek();
    void Quit();

private:
    void Build();

    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    TTrayView view_;
    bool built_ = false;
};

} // namespace tallvik
