#include "ui/TlocTallvik.h"

#include "model/TallvikError.h"
#include "platform/TSystemCollator.h"
#include "presentation/MapPacks.h"
#include "presentation/TrayView.h"
#include "service/Endpoints.h"
#include "service/TPlayerPrefetch.h"
#include "service/TStatsClients.h"
#include "storage/TWindowPlacement.h"
#include "ui/QtText.h"
#include "ui/TCareerActions.h"
#include "ui/TCareerTab.h"
#include "ui/TDesktop.h"
#include "ui/TGradientPanel.h"
#include "ui/TGridHover.h"
#include "ui/TGridMenu.h"
#include "ui/TListActions.h"
#include "ui/TMessageBar.h"
#include "ui/TPlayerDetails.h"
#include "ui/TPlayerGrid.h"
#include "ui/TPlayerPasses.h"
#include "ui/TPresenceActions.h"
#include "ui/TProgressBar.h"
#include "ui/TScreenFit.h"
#include "ui/TServerWindow.h"
#include "ui/TTallvikStyle.h"
#include "ui/TToolGroup.h"
#include "ui/TToolStrip.h"
#include "ui/TTray.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgHistorikk.h"
#include "ui/dialogs/TdlgSplashScreen.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QVBoxLayout>

namespace tallvik {

namespace {

std::string HostOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

} // namespace

TlocTallvik::TlocTallvik(TStatsClients& clients, TStartOptions options, TDesktop& desktop,
                         QWidget* parent)
    : QMainWindow(parent) {
    setObjectName("locTallvik");
    setWindowTitle("Tallvik");
    TTallvikStyle::InstallFontSubstitutes();
    if (!options.homeSite) {
        options.homeSite = std::make_shared<THomeSite>("1.0.0.0");
    }
    if (options.playerSiteUrl.empty()) {
        options.playerSiteUrl = PlayerSiteUrl();
    }
    c_ = std::make_unique<TWindowContext>(this, clients, desktop, std::move(options));
    c_->strip = new TToolStrip(this, HostOf(c_->options.playerSiteUrl));
    setMenuWidget(c_->strip);
    BuildPanels();
    presence_ = new TPresenceActions(*c_);
    c_->careers = new TCareerActions(*c_);
    passes_ = new TPlayerPasses(*c_, *presence_);
    list_ = new TListActions(*c_, *passes_, *presence_);
    hover_ = new TGridHover(*c_);
    pnlTopp_->installEventFilter(hover_);
    c_->details->installEventFilter(hover_);
    connect(c_->grid, &TPlayerGrid::PointerMoved, hover_, &TGridHover::HoverAt);
    resize(1042, 750);
    move(235, 143);
    ConnectActions();
    // This window and every other one opens inside its screen.
    TScreenFit::Install();
}

TlocTallvik::~TlocTallvik() {
    // A check still running in the background uses the window's HTTP client: it ends first.
    presence_->StopBackground();
    c_->careers->Stop();
    // The charts read the history: they go first. Then the settings file, then the player
    // list; the statistics clients outlive the window.
    qDeleteAll(findChildren<TdlgHistorikk*>());
    c_->session.history.reset();
    c_->session.settingsFile.reset();
    c_->session.data.reset();
}

TSession& TlocTallvik::Session() {
    return c_->session;
}

void TlocTallvik::BuildPanels() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlTopp_ = new TGradientPanel(central, Qt::Horizontal);
    pnlTopp_->setObjectName("pnlTopp");
    // The details' height where there is room; on a small (or much scaled) screen it gives way
    // so the grid keeps a few rows.
    pnlTopp_->setMinimumHeight(0);
    pnlTopp_->setMaximumHeight(420);
    pnlTopp_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    pnlTopp_->SetSizeHint(QSize(1042, 420));
    c_->details = new TPlayerDetails(pnlTopp_);
    c_->details->setGeometry(0, 0, 1042, 420);
    c_->progress = new TProgressBar(pnlTopp_);
    c_->progress->setObjectName("progUpdate");
    // The bar, and under it what the pass is doing.
    c_->progress->setGeometry(752, 8, 283, 26);
    c_->progress->hide();
    auto* pnlBunn = new TGradientPanel(central);
    pnlBunn->setObjectName("pnlBunn");
    // The header and four rows at least: on a small (or much scaled) screen the details give
    // way first.
    pnlBunn->setMinimumHeight(24 + 4 * 20 + 18);
    auto* gridLayout = new QVBoxLayout(pnlBunn);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    // Over the details' bottom edge: what went wrong in the world, or what the program waits
    // for. It moves nothing in the grid.
    c_->messageBar = new TMessageBar(central);
    connect(c_->messageBar, &TMessageBar::CloseClicked, this, [this] {
        c_->notices.Dismiss();
        c_->messageBar->Show(c_->notices);
    });
    connect(c_->messageBar, &TMessageBar::RetryClicked, this, &TlocTallvik::Retry);
    connect(c_->messageBar, &TMessageBar::NoticeChosen, this, [this](const QString& key) {
        c_->notices.Choose(key.toStdString());
        c_->messageBar->Show(c_->notices);
    });
    TPlayerGrid* grid = c_->grid = new TPlayerGrid(pnlBunn);
    gridLayout->addWidget(grid);
    connect(grid, &TPlayerGrid::PlayerChosen, this,
            [this](const std::string& pid) { c_->ShowPlayerDetails(pid); });
    connect(grid, &TPlayerGrid::PlayerKeyReleased, this, [this](const std::string& pid) {
        c_->ShowPlayerDetails(pid);
        c_->ReloadGrid();
    });
    connect(grid, &TPlayerGrid::PlayerActivated, this, &TlocTallvik::ActivatePlayer);
    connect(grid, &TPlayerGrid::SortRequested, this, &TlocTallvik::SortByColumn);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& pos) {
        list_->PopupGrid()->popup(grid->viewport()->mapToGlobal(pos));
    });
    pnlTopp_->setMouseTracking(true);
    c_->details->setMouseTracking(true);
    layout->addWidget(pnlTopp_);
    layout->addWidget(pnlBunn, 1);
    setCentralWidget(central);
    c_->messageBar->FloatOver(pnlTopp_);
}

void TlocTallvik::ConnectActions() {
    auto on = [this](const char* name, std::function<void()> handler) {
        connect(c_->strip->Action(name), &QAction::triggered, this,
                [this, handler] { list_->RunAction(handler); });
    };
    on("actRefresh", [this] {
        TBusyCursor busy(c_->cursor.get());
        passes_->RefreshAll();
    });
    on("actSave", [this] { list_->ToggleSaveOnExit(); });
    on("actDelete", [this] { list_->DeleteSelected(); });
    on("actMainID", [this] { list_->MakeSelectedMain(); });
    on("actBF2S", [this] { list_->OpenSelectedOnPlayerSite(); });
    on("actOnlineStatus", [this] { passes_->UpdateAllOnlineStatus(); });
    on("actNew", [this] { list_->NewPlayers(); });
    on("actPlay", [this] { presence_->Play(); });
    on("actNews", [this] { presence_->ShowNews(); });
    on("actNewVersion", [this] { presence_->DownloadNewVersion(); });
    on("actSetup", [this] { list_->ChangeSetup(); });
    on("actHistory", [this] { list_->ShowHistory(); });
    on("actServers", [this] { ShowServers(); });
    // From a favourite server's notice: the server window on that server.
    connect(presence_, &TPresenceActions::ServerAlertAction, this,
            [this](const QString& address, const QString&) {
                ShowAndRaise();
                ShowServers();
                servers_->SelectAddress(address.toStdString());
            });
    connect(c_->strip->Action("actInfo"), &QAction::triggered, this, &TlocTallvik::ShowInfo);
    // From a friend's notice: the window on that friend, and "Bli med" starts the game there.
    auto alertAction = [this](const QString& pid, const QString& key) {
        ShowAndRaise();
        c_->grid->SelectPid(pid.toStdString());
        c_->ShowPlayerDetails(pid.toStdString());
        if (key == "join") {
            list_->RunAction([this, pid] { presence_->JoinFromAlert(pid.toStdString()); });
        }
    };
    connect(presence_, &TPresenceActions::AlertAction, this, alertAction);
    // A career notice shows the player's career.
    connect(c_->careers, &TCareerActions::AlertAction, this,
            [this, alertAction](const QString& pid, const QString& key) {
                c_->details->PageControl()->setCurrentWidget(c_->details->Career());
                alertAction(pid, key);
            });
    // Keys without a button of their own: the chosen player's refresh, and quitting.
    auto* refreshOne = new QAction(tr("Oppdater valgt spiller"), this);
    refreshOne->setObjectName("actRefreshSelected");
    refreshOne->setShortcut(QKeySequence("Ctrl+R"));
    addAction(refreshOne);
    connect(refreshOne, &QAction::triggered, this, [this] {
        list_->RunAction([this] {
            std::string pid = c_->grid->SelectedPid();
            if (pid.empty()) {
                return;
            }
            TBusyCursor busy(c_->cursor.get());
            if (passes_->FetchPlayer(pid)) {
                presence_->UpdateOnlineStatus(pid);
            }
            c_->ShowPlayerDetails(pid);
            c_->ReloadGrid();
        });
    });
    auto* quit = new QAction(tr("Avslutt"), this);
    quit->setObjectName("actQuit");
    quit->setShortcut(QKeySequence("Ctrl+Q"));
    addAction(quit);
    connect(quit, &QAction::triggered, this, &TlocTallvik::Quit);
}

void TlocTallvik::ShowServers() {
    if (servers_ == nullptr) {
        servers_ = new TServerWindow(*c_, *presence_, this);
        // "Følg" adds the player as the add dialog would, without leaving the server window.
        servers_->onFollow = [this](const std::string& pid, const std::string& network,
                                    const std::string& nick) {
            list_->RunAction(
                [this, pid, network, nick] { passes_->AddPlayers(pid, network, nick); });
        };
    }
    servers_->Open();
}

void TlocTallvik::MakeTray() {
    if (tray_ != nullptr || !c_->desktop.TrayAvailable()) {
        return;
    }
    tray_ = new TTray(windowIcon(), this);
    connect(tray_, &TTray::ShowWindow, this, &TlocTallvik::ShowAndRaise);
    connect(tray_, &TTray::ShowPlayer, this, [this](const QString& pid) {
        ShowAndRaise();
        c_->grid->SelectPid(pid.toStdString());
        c_->ShowPlayerDetails(pid.toStdString());
    });
    connect(tray_, &TTray::RefreshAll, this,
            [this] { c_->strip->Action("actRefresh")->trigger(); });
    connect(tray_, &TTray::Quit, this, &TlocTallvik::Quit);
    c_->onListChanged = [this] {
        if (tray_ != nullptr && c_->session.data != nullptr) {
            tray_->Show(BuildTrayView(*c_->session.data));
        }
    };
    c_->onListChanged();
}

void TlocTallvik::ShowAndRaise() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void TlocTallvik::Quit() {
    // Ends the program, with the exit save, whether or not it keeps running in the tray.
    quitting_ = true;
    close();
}

void TlocTallvik::Startup() {
    TSession& s = c_->session;
    // Without its cursor the start-up stops here, before anything is read.
    c_->cursor = TAnimatedCursor::FromCatalogue("BF2_CURSOR");
    TBusyCursor busy(c_->cursor.get());
    auto splash = std::make_unique<TdlgSplashScreen>(nullptr);
    QRect screen = QApplication::primaryScreen()
                       ? QApplication::primaryScreen()->availableGeometry()
                       : QRect(0, 0, 1280, 1024);
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    TTallvikStyle::Install();
    hover_->TakeDefaultColour();
    c_->strip->Action("actSave")->setVisible(c_->options.showSaveButton);
    c_->strip->ToolGroup("Spiller")->adjustSize();
    s.mapPacks = MapPackTable();
    s.saveOnExit = true;
    s.data = std::make_unique<TdmPlayerData>(c_->options.locale);
    s.data->SetCollator(std::make_shared<platform::TSystemCollator>(c_->options.locale.collation));
    auto mainId = [this] { return c_->session.settings.MainID; };
    c_->grid->SetSources(s.data.get(), nullptr, mainId);

    try {
        s.settingsFile = std::make_unique<TSettingsFile>(c_->options.settingsPath);
        s.settings = s.settingsFile->LoadPlayers(*s.data);
        c_->grid->SetSources(s.data.get(), s.settingsFile.get(), mainId);
    } catch (const std::exception& e) {
        // Never read, so never saved: the file stays as the user has it, and the bar says why
        // (a file that cannot be read is the world's doing, not the program's).
        s.settingsFile.reset();
        splash.reset();
        c_->Post({"settings", TNoticeKind::Problem, e.what(), false});
        return;
    }

    try {
        // What is stored shows at once; the fetch of the main player comes behind the window.
        c_->ShowPlayerDetails(s.settings.MainID);
        c_->ReloadGrid();
        list_->BuildGridMenu();
    } catch (const std::exception& e) {
        splash.reset();
        ReportError(e, this);
        return;
    }
    splash.reset();
    ApplyPlacement();
    FitInScreen();
    // The window appears now, whatever the service does; the rest of the start-up runs once it
    // is up, and closing the window meanwhile cancels it.
    finishing_ = true;
    QTimer::singleShot(0, this, &TlocTallvik::FinishStartup);
}

void TlocTallvik::WaitForStartup() {
    if (!finishing_) {
        return;
    }
    QEventLoop loop;
    connect(this, &TlocTallvik::StartupFinished, &loop, &QEventLoop::quit);
    loop.exec();
}

void TlocTallvik::FollowHistoryWrites() {
    // The details' snapshot count catches up once a pass's snapshots are written: one refresh
    // of the panel a moment after the last write, however many end meanwhile.
    detailsTimer_.setSingleShot(true);
    detailsTimer_.setInterval(150);
    connect(&detailsTimer_, &QTimer::timeout, this,
            [this] { c_->ShowPlayerDetails(c_->shownPid); });
    c_->session.history->SetOnWritten([this] {
        // Also when a write turned history off (a full disk, damage): said in the bar.
        if (!detailsRefreshPending_.exchange(true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    detailsRefreshPending_ = false;
                    detailsTimer_.start();
                    SayHistoryProblem();
                },
                Qt::QueuedConnection);
        }
    });
}

void TlocTallvik::FinishStartup() {
    TSession& s = c_->session;
    std::optional<TErrorReport> fetchError;
    try {
        // The history opens once the window is up (its first paint does not wait for the disk);
        // when it cannot be used that is said once, and the program works on without it.
        s.OpenHistory();
        if (s.history) {
            FollowHistoryWrites();
        }
        // Until they are refreshed, the players show what the history last saw of them.
        s.ShowLastSnapshots();
        c_->ShowPlayerDetails(s.settings.MainID);
        c_->ReloadGrid();
        SayHistoryProblem();
        // A first start greets the user, to follow the user instead of the built-in player.
        // The questions come before the busy cursor: here the program waits for the user.
        if (!s.settingsFile->Existed() ? passes_->WelcomeNewUser() : passes_->LookUpWaitingUser()) {
            c_->ShowPlayerDetails(s.settings.MainID);
        }
        TBusyCursor busy(c_->cursor.get());
        // The main player is fetched at every start; a failure is shown once the start-up has
        // run to its end.
        try {
            passes_->FetchPlayer(s.settings.MainID);
        } catch (const TRequestAbandoned&) {
            throw;
        } catch (const TServiceError& e) {
            c_->Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
        } catch (const std::exception& e) {
            fetchError = ReportOf(e);
        }
        c_->ShowPlayerDetails(s.settings.MainID);
        c_->ReloadGrid();
        presence_->CheckVersion();
        s.settings.StoredVersion = s.ownVersion;
        list_->BuildGridMenu();
    } catch (const TRequestAbandoned&) {
        finishing_ = false;
        emit StartupFinished(); // ended early: the window is closing
        return;
    } catch (const std::exception& e) {
        ReportError(e, this);
    }
    started_ = true;
    finishing_ = false;
    MakeTray();
    passes_->StartPeriodicCheck(s.settings.OnlineMinutes);
    // Who is online is known from the start, not only after the first period.
    if (s.settings.OnlineMinutes > 0) {
        passes_->RunPeriodicCheck();
    }
    emit StartupFinished();
    if (fetchError) {
        ReportError(*fetchError, this);
    }
}

void TlocTallvik::SayHistoryProblem() {
    const TSession& s = c_->session;
    if (s.history && !s.history->Available()) {
        c_->Post({"history", TNoticeKind::Problem, s.history->Problem(), false});
    }
}

void TlocTallvik::Retry(const QString& key) {
    if (key == "welcome") {
        list_->RunAction([this] {
            if (passes_->LookUpWaitingUser()) {
                passes_->FetchOrSay(c_->session.settings.MainID);
                c_->ShowPlayerDetails(c_->session.settings.MainID);
                list_->BuildGridMenu();
            }
        });
    }
    if (key == "refresh") {
        list_->RunAction([this] {
            TBusyCursor busy(c_->cursor.get());
            passes_->RefreshAll();
        });
    }
}

void TlocTallvik::ShowPlayerDetails(const std::string& pid) {
    c_->ShowPlayerDetails(pid);
}

void TlocTallvik::ShowInfo() {
    TdlgSplashScreen splash(this);
    splash.move(geometry().center() - splash.rect().center());
    splash.exec();
}

void TlocTallvik::ActivatePlayer(const std::string& pid) {
    const TPlayer* player = c_->session.Find(pid);
    if (player == nullptr) {
        return;
    }
    if (!player->Loaded) {
        try {
            passes_->FetchPlayer(pid);
        } catch (const TRequestAbandoned&) {
            return;
        } catch (const TServiceError& e) {
            c_->ReloadGrid();
            c_->Post({"refresh", TNoticeKind::Problem, e.what(), e.Retryable()});
            return;
        } catch (const std::exception& e) {
            // The busy cursor is back already; the panel keeps what it showed.
            c_->ReloadGrid();
            ReportError(e, this);
            return;
        }
    }
    c_->ShowPlayerDetails(pid);
    c_->ReloadGrid();
}

void TlocTallvik::SortByColumn(int column) {
    TdmPlayerData* data = c_->session.data.get();
    if (data == nullptr) {
        return;
    }
    // The chosen player stays chosen, wherever the sort puts its row.
    std::string chosen = c_->grid->SelectedPid();
    data->SortPlayers(column, data->NextSortAscending(column));
    c_->ReloadGrid();
    if (!chosen.empty()) {
        c_->grid->SelectPid(chosen);
    }
}

void TlocTallvik::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once shown, the frame the desktop puts round it is known: the whole of it fits too.
    if (!fitted_) {
        fitted_ = true;
        QTimer::singleShot(0, this, &TlocTallvik::FitInScreen);
    }
}

void TlocTallvik::FitInScreen() {
    TScreenFit::Fit(this);
}

void TlocTallvik::ApplyPlacement() {
    if (c_->session.settingsFile == nullptr) {
        return;
    }
    QRect now = geometry();
    TRectangle current{now.left(), now.top(), now.left() + now.width(), now.top() + now.height()};
    std::optional<TWindowPlacement::Decision> decision =
        TWindowPlacement::Decide(c_->session.settingsFile->Document(), logicalDpiY(), current);
    if (!decision) {
        return;
    }
    if (decision->rect) {
        const TRectangle& r = *decision->rect;
        setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    if (decision->show == TWindowPlacement::Show::Minimized) {
        setWindowState(windowState() | Qt::WindowMinimized);
    } else if (decision->show == TWindowPlacement::Show::Maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TlocTallvik::StorePlacement() {
    // A file the start-up could not read is left alone, placement included.
    if (c_->session.settingsFile == nullptr) {
        return;
    }
    TWindowPlacement placement;
    placement.ShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.NormalPos = {normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height()};
    placement.PixelsPerInch = logicalDpiY();
    QColor colour = palette().color(QPalette::Window);
    placement.Color = colour.blue() << 16 | colour.green() << 8 | colour.red();
    placement.StoreToFile(c_->options.settingsPath);
}

void TlocTallvik::ExitSave() {
    TSession& s = c_->session;
    // Only a file that was read is written: a failed start-up never overwrites it.
    if (!s.saveOnExit || !s.Ready()) {
        return;
    }
    c_->StorePassword();
    s.settingsFile->SaveSettings(*s.data, s.settings);
    StorePlacement();
}

void TlocTallvik::closeEvent(QCloseEvent* event) {
    if (TRequestWaiter::Waiting()) {
        // A request is running: stop it, and close once it has come back.
        c_->closeWaiting = true;
        TRequestWaiter::DropHeldInput();
        c_->clients.CancelPending();
        if (c_->prefetch != nullptr) {
            c_->prefetch->Cancel();
        }
        c_->http.CancelPending();
        event->ignore();
        return;
    }
    if (closing_) {
        event->accept();
        return;
    }
    // With a tray the program keeps running there, so its checks and alerts go on; it says so
    // the first time. "Avslutt" (the tray's, or Ctrl+Q) ends it.
    if (!quitting_ && tray_ != nullptr && c_->session.settings.KeepInTray && started_) {
        hide();
        event->ignore();
        if (!c_->session.settings.TrayNoticeShown) {
            c_->session.settings.TrayNoticeShown = true;
            tray_->Say("Tallvik", tr("Tallvik kjører videre i systemfeltet og sier fra når "
                                     "vennene dine begynner å spille. Velg «Avslutt» i menyen "
                                     "der for å avslutte."));
        }
        return;
    }
    closing_ = true;
    c_->strip->StopBlinking();
    presence_->StopTimers();
    presence_->StopBackground();
    c_->careers->Stop();
    for (auto step : {&TlocTallvik::StorePlacement, &TlocTallvik::ExitSave}) {
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            // Shown before the program ends; the old file stays whole.
            ReportError(e, this);
        }
    }
    event->accept();
    emit Closed();
}

void TlocTallvik::SayProblem(const std::string& key, const std::string& text) {
    c_->Post({key, TNoticeKind::Problem, text, false});
}

void TlocTallvik::SaveForSession() {
    TSession& s = c_->session;
    if (closing_ || !s.saveOnExit || !s.Ready()) {
        return;
    }
    try {
        c_->StorePassword();
        s.settingsFile->SaveCopy(*s.data, s.settings);
        StorePlacement();
    } catch (const std::exception& e) {
        c_->Post({"save", TNoticeKind::Problem, e.what(), false});
    }
}

} // namespace tallvik
