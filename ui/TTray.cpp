/*
 * Wraps a tray icon and its context menu, both owned here, and turns icon clicks and menu picks
 * into signals. Show keeps the last view and rebuilds the whole menu only when a different view
 * arrives.
 */
#include "ui/TTray.h"

#include "ui/QtText.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tallvik {

TTray::TTray(const QIcon& icon, QObject* parent)
    : QObject(parent), menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>(icon)) {
    setObjectName("tray");
    menu_->setObjectName("trayMenu");
    icon_->setContextMenu(menu_.get());
    // A click on the icon itself shows the window, as a chat program's does.
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other activation reasons, such as the context click, emit nothing here; the
                // context menu opens by itself.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                    emit ShowWindow();
                }
            });
    // Because built_ is still false, this first call with an empty view builds the base menu at
    // once.
    Show(TTrayView{});
    icon_->show();
}

TTray::~TTray() = default;

QString TTray::ToolTip() const {
    return icon_->toolTip();
}

void TTray::Say(const QString& title, const QString& text) {
    icon_->showMessage(title, text);
}

void TTray::Show(const TTrayView& view) {
    // built_ makes the first call build even when the view equals the default-constructed view_.
    if (built_ && view == view_) {
        return;
    }
    built_ = true; // the first Show builds the menu
    view_ = view;
    icon_->setToolTip(Utf8Text(view.tooltip));
    Build();
}

void TTray::Build() {
    menu_->clear();
    for (const TTrayPlayer& player : view_.online) {
        // A single & would mark a mnemonic in a menu label, so each one is doubled to show
        // literally.
        QAction* item = menu_->addAction(Utf8Text(player.label).replace("&", "&&"));
        QString pid = QString::fromStdString(player.pid);
        // clear() above deletes the menu's old actions, and their connections go with them. Each
        // new item captures its own pid by value.
        connect(item, &QAction::triggered, this, [this, pid] { emit ShowPlayer(pid); });
    }
    if (!view_.online.empty()) {
        menu_->addSeparator();
    }
    QAction* show = menu_->addAction(tr("Vis Tallvik"));
    show->setObjectName("trayShow");
    connect(show, &QAction::triggered, this, &TTray::ShowWindow);
    QAction* refresh = menu_->addAction(tr("Oppdater alle"));
    refresh->setObjectName("trayRefresh");
    connect(refresh, &QAction::triggered, this, &TTray::RefreshAll);
    QAction* week = menu_->addAction(tr("Denne uken"));
    week->setObjectName("trayWeek");
    connect(week, &QAction::triggered, this, &TTray::ShowWeek);
    menu_->addSeparator();
    QAction* quit = menu_->addAction(tr("Avslutt"));
    quit->setObjectName("trayQuit");
    connect(quit, &QAction::triggered, this, &TTray::Quit);
}

} // namespace tallvik
