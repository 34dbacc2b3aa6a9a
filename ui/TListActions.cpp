/*
 * Carries out the user's list commands on the shared window context: each one changes the
 * session's settings or player data, saves, and reloads the grid. Fetching goes through
 * TPlayerPasses and online status through TPresenceActions. The context menu is rebuilt when the
 * passes emit PlayersAdded, after a delete and after a successful welcome retry, with one refresh
 * item per player section in the settings file. RunAction funnels errors: a service error becomes
 * a notice keyed "refresh", which Retry answers later, and any other exception goes to the error
 * report.
 */
#include "ui/TListActions.h"

#include "model/Latin1.h"
#include "model/TallvikError.h"
#include "model/Translate.h"
#include "platform/DataFolder.h"
#include "platform/ExecutablePath.h"
#include "presentation/GridCells.h"
#include "presentation/PlayerActions.h"
#include "presentation/TrayView.h"
#include "service/TStatsClients.h"
#include "ui/QtText.h"
#include "ui/TDesktop.h"
#include "ui/TGridMenu.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TToolStrip.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgHistorikk.h"

#include <QAction>

namespace tallvik {

TListActions::TListActions(TWindowContext& context, TPlayerPasses& passes,
                           TPresenceActions& presence)
    : QObject(context.window), c_(context), passes_(passes), presence_(presence),
      popupGrid_(new TGridMenu(QString(), context.window)) {
    setObjectName("listActions");
    popupGrid_->setObjectName("PopupGrid");
    // Added players bring new settings sections, so the refresh submenu is rebuilt to include
    // them.
    connect(&passes_, &TPlayerPasses::PlayersAdded, this, &TListActions::BuildGridMenu);
}

void TListActions::RunAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const TRequestAbandoned&) {
        // The window is closing.
    } catch (const TServiceError& e) {
        // The world failed (no network, the service's error): the bar says it, the action ends.
        c_.ReloadGrid();
        c_.Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
    } catch (const std::exception& e) {
        c_.ReloadGrid();
        ReportError(e, c_.window);
    }
}

void TListActions::ToggleSaveOnExit() {
    c_.session.saveOnExit = !c_.session.saveOnExit;
    c_.strip->ShowSaveOnExit(c_.session.saveOnExit);
}

void TListActions::DeleteSelected() {
    std::string pid = c_.grid->SelectedPid();
    // Nothing happens without a selected row or when the user declines.
    if (pid.empty() || !c_.desktop.Confirm(c_.window, tr("Vil du slette spilleren?"))) {
        return;
    }
    TSession& s = c_.session;
    if (s.settings.MainID == pid) {
        // A deleted main player leaves no main ID behind.
        s.settings.MainID.clear();
    }
    // The player's section goes from the settings file, which also drops its refresh item when the
    // menu is rebuilt below; only the first matching player is removed from the data.
    s.settingsFile->Document().EraseSection(pid);
    for (int i = 0; i < s.data->PlayerCount(); ++i) {
        if (s.data->PlayerAt(i)->Pid == pid) {
            s.data->DeletePlayer(i);
            break;
        }
    }
    c_.SaveChanges();
    c_.ReloadGrid();
    BuildGridMenu();
    // The panel shows the row now chosen (the next one), never the player just deleted.
    std::string next = c_.grid->SelectedPid();
    // After the reload the grid selects another row; with none left, the main player is shown,
    // which may be empty after the clearing above.
    c_.ShowPlayerDetails(next.empty() ? s.settings.MainID : next);
    // If the panel still holds the deleted pid after that call, it is emptied here.
    if (c_.shownPid == pid) {
        c_.details->Clear();
        c_.shownPid.clear();
    }
}

void TListActions::MakeSelectedMain() {
    std::string pid = c_.grid->SelectedPid();
    if (pid.empty()) {
        return;
    }
    c_.session.settings.MainID = pid;
    c_.SaveChanges();
    c_.ReloadGrid();
    // The nick is Latin-1 text, hence the conversion for the message box.
    c_.desktop.Inform(c_.window, Latin1Text(MainPlayerMessage(c_.session.Find(pid)->Nick)));
}

void TListActions::OpenSelectedOnPlayerSite() {
    std::string pid = c_.grid->SelectedPid();
    if (!pid.empty()) {
        c_.desktop.OpenAddress(PlayerSiteAddress(c_.options.playerSiteUrl, pid));
    }
}

void TListActions::NewPlayers() {
    std::string network = c_.session.settings.Network;
    // The settings' network is offered to the dialog and is also the one the new players are added
    // under.
    std::optional<std::string> input = c_.desktop.AskForPlayers(c_.window, network);
    if (!input) {
        return;
    }
    // The window is repainted before the blocking fetches so the closed dialog's area is drawn
    // again; the busy cursor lasts until AddPlayers returns or throws.
    c_.window->repaint();
    TBusyCursor busy(c_.cursor.get());
    passes_.AddPlayers(*input, network);
}

void TListActions::ChangeSetup() {
    // A copy is edited, so a cancelled dialog leaves the session's settings untouched;
    // BrowserConfigured is derived from the options, not from the file.
    TSettings settings = c_.session.settings;
    settings.BrowserConfigured = !c_.options.browserUrl.empty();
    if (!c_.desktop.AskSetup(c_.window, settings)) {
        return;
    }
    // Started at login, hidden in the tray: the desktop's autostart entry says so.
    if (settings.StartInTray != c_.session.settings.StartInTray) {
        std::string program = platform::ExecutableDir() + "/tallvik";
        std::string failed =
            platform::SetAutostart(settings.StartInTray ? AutostartEntry(program) : "");
        if (!failed.empty()) {
            // On failure the old choice is kept, so the saved setting matches what the desktop
            // really does, and a notice without retry gives the reason.
            settings.StartInTray = c_.session.settings.StartInTray;
            c_.Post({"autostart", TNoticeKind::Problem,
                     Fill(Tr("TListActions", "Oppstart ved innlogging kunne ikke endres (%1)."),
                          {failed}),
                     false});
        }
    }
    // On OK everything takes effect at once: the settings are saved, the custom URL and headers go
    // to the clients, and the periodic check restarts with the new interval.
    c_.session.settings = settings;
    c_.SaveChanges();
    c_.clients.SetCustom({settings.CustomUrl, settings.CustomHeaders});
    passes_.StartPeriodicCheck(settings.OnlineMinutes);
    c_.ReloadGrid();
}

void TListActions::ShowHistory() {
    const TSession& s = c_.session;
    if (!s.Ready()) {
        return;
    }
    // Without a history this returns; HistoryOrSay decides what the user is told.
    if (!c_.HistoryOrSay()) {
        return;
    }
    std::string pid = c_.grid->SelectedPid();
    if (pid.empty()) {
        pid = s.settings.MainID;
    }
    std::vector<THistoryPlayer> players;
    bool several = SeveralNetworks(*s.data);
    for (int i = 0; i < s.data->PlayerCount(); ++i) {
        const TPlayer* player = s.data->PlayerAt(i);
        // Each entry is labelled by its UTF-8 nick, or by the pid when there is none, plus a
        // network badge only when several networks are in use, e.g. "Ola (badge)".
        std::string nick = player->Nick.empty() ? player->Pid : Latin1ToUtf8(player->Nick);
        if (std::string badge = NetworkBadge(*player, several); !badge.empty()) {
            nick += " (" + badge + ")";
        }
        players.push_back(
            {player->Pid, s.NetworkOf(*player), nick, player->Pid == s.settings.MainID});
    }
    auto* chart = new TdlgHistorikk(*s.history, std::move(players), {pid}, s.data->Locale(),
                                    c_.desktop, c_.window);
    // The chart is modeless: show returns at once and the dialog deletes itself when closed.
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->show();
}

void TListActions::BuildGridMenu() {
    // clear() drops the actions but not the submenus they opened: those go too.
    for (QMenu* old : popupGrid_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        delete old;
    }
    popupGrid_->clear();
    // busyAction wraps work in RunAction with a busy cursor and a grid reload; if the work throws,
    // the cursor is restored as the guard unwinds and RunAction does the reload instead.
    auto busyAction = [this](std::function<void()> work) {
        return [this, work] {
            RunAction([this, work] {
                TBusyCursor busy(c_.cursor.get());
                work();
                c_.ReloadGrid();
            });
        };
    };
    connect(popupGrid_->addAction(tr("Online status denne")), &QAction::triggered, this,
            busyAction([this] {
                // The selection is read when the item is triggered, not when the menu was built.
                std::string pid = c_.grid->SelectedPid();
                if (!pid.empty()) {
                    presence_.UpdateOnlineStatus(pid);
                }
            }));
    connect(popupGrid_->addAction(tr("Oppdater alt denne")), &QAction::triggered, this,
            busyAction([this] {
                std::string pid = c_.grid->SelectedPid();
                if (!pid.empty()) {
                    passes_.FetchPlayer(pid);
                    presence_.UpdateOnlineStatus(pid);
                }
            }));
    connect(popupGrid_->addAction(tr("Historikk…")), &QAction::triggered, this,
            [this] { ShowHistory(); });
    QAction* sessions = popupGrid_->addAction(tr("Økter…"));
    sessions->setObjectName("actSessions");
    connect(sessions, &QAction::triggered, this, [this] {
        // The callback is optional; an unset one makes the item do nothing.
        if (onShowSessions) {
            onShowSessions();
        }
    });
    popupGrid_->addSeparator();
    TGridMenu* refresh = popupGrid_->AddSubMenu(tr("Oppdater"));
    // "Alle" is added before the Ready check, so the menu has its fixed items even before a
    // session is loaded.
    connect(refresh->addAction(tr("Alle")), &QAction::triggered, this,
            busyAction([this] { passes_.RefreshAll(); }));
    if (!c_.session.Ready()) {
        return;
    }
    std::vector<GridMenuEntry> entries =
        GridMenuEntries(c_.session.settingsFile->Document(), c_.session.data->Locale());
    if (!entries.empty()) {
        // The separator appears only when at least one player item follows it.
        refresh->addSeparator();
    }
    for (const GridMenuEntry& entry : entries) {
        // Each item refreshes its own section's player, whatever its caption; an "&" in a name
        // stays a character, and a name "-" stays an item.
        QString caption = Latin1Text(entry.caption).replace("&", "&&");
        QAction* item = refresh->addAction(caption);
        item->setData(Latin1Text(entry.pid));
        // The pid is captured by value, so each item keeps its own player even after entries goes
        // out of scope.
        connect(item, &QAction::triggered, this, busyAction([this, pid = entry.pid] {
                    // Online status is asked only when FetchPlayer reports success.
                    if (passes_.FetchPlayer(pid)) {
                        presence_.UpdateOnlineStatus(pid);
                    }
                }));
    }
}

void TListActions::Retry(const QString& key) {
    // The keys are the notice keys posted elsewhere; any other key does nothing.
    if (key == "welcome") {
        RunAction([this] {
            // Only a successful lookup fetches the main player, shows it and rebuilds the menu
            // with the new section.
            if (passes_.LookUpWaitingUser()) {
                passes_.FetchOrSay(c_.session.settings.MainID);
                c_.ShowPlayerDetails(c_.session.settings.MainID);
                BuildGridMenu();
            }
        });
    }
    if (key == "refresh") {
        RunAction([this] {
            TBusyCursor busy(c_.cursor.get());
            passes_.RefreshAll();
        });
    }
}

void TListActions::ActivatePlayer(const std::string& pid) {
    // An unknown pid is ignored.
    const TPlayer* player = c_.session.Find(pid);
    if (player == nullptr) {
        return;
    }
    if (!player->Loaded) {
        try {
            // The same handling as RunAction, but every failure returns before ShowPlayerDetails,
            // so the panel keeps its player.
            passes_.FetchPlayer(pid);
        } catch (const TRequestAbandoned&) {
            return;
        } catch (const TServiceError& e) {
            c_.ReloadGrid();
            c_.Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
            return;
        } catch (const std::exception& e) {
            // The busy cursor is back already; the panel keeps what it showed.
            c_.ReloadGrid();
            ReportError(e, c_.window);
            return;
        }
    }
    c_.ShowPlayerDetails(pid);
    c_.ReloadGrid();
}

void TListActions::SortByColumn(int column) {
    TdmPlayerData* data = c_.session.data.get();
    if (data == nullptr) {
        return;
    }
    // The chosen player stays chosen, wherever the sort puts its row.
    std::string chosen = c_.grid->SelectedPid();
    // NextSortAscending picks the direction from the previous sort of this column.
    data->SortPlayers(column, data->NextSortAscending(column));
    c_.ReloadGrid();
    // The grid is reloaded before re-selecting, since the reload rebuilds the rows.
    if (!chosen.empty()) {
        c_.grid->SelectPid(chosen);
    }
}

} // namespace tallvik
