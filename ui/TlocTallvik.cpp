#include "ui/TlocTallvik.h"

#include "service/Endpoints.h"
#include "service/TPlayerPrefetch.h"
#include "service/TStatsClients.h"
#include "ui/TCareerActions.h"
#include "ui/TDesktopLinks.h"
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
#include "ui/TSessionActions.h"
#include "ui/TStartup.h"
#include "ui/TTallvikStyle.h"
#include "ui/TToolStrip.h"
#include "ui/TTray.h"
#include "ui/TWindowContext.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgDenneUken.h"
#include "ui/dialogs/TdlgHistorikk.h"
#include "ui/dialogs/TdlgOkter.h"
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
    sessions_ = new TSessionActions(*c_, *passes_, *presence_);
    list_->onShowSessions = [this] { sessions_->ShowSessions({}); };
    connect(c_->details, &TPlayerDetails::SessionsClicked, this,
            [this] { sessions_->ShowSessions(c_->shownPid); });
    hover_ = new TGridHover(*c_);
    pnlTopp_->installEventFilter(hover_);
    c_->details->installEventFilter(hover_);
    connect(c_->grid, &TPlayerGrid::PointerMoved, hover_, &TGridHover::HoverAt);
    resize(1042, 750);
    move(235, 143);
    ConnectActions();
    startup_ = new TStartup(*c_, *passes_, *presence_, *list_, *hover_);
    startup_->onReadyToShow = [this] {
        ApplyPlacement();
        FitInScreen();
    };
    links_ = new TDesktopLinks(*this, *c_, *list_, *presence_);
    startup_->onStarted = [this] { links_->MakeTray(); };
    connect(startup_, &TStartup::Finished, this, &TlocTallvik::StartupFinished);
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
    qDeleteAll(findChildren<TdlgOkter*>());
    qDeleteAll(findChildren<TdlgDenneUken*>());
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
    connect(c_->messageBar, &TMessageBar::RetryClicked, this,
            [this](const QString& key) { list_->Retry(key); });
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
    connect(grid, &TPlayerGrid::PlayerActivated, this,
            [this](const std::string& pid) { list_->ActivatePlayer(pid); });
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
    on("actWeek", [this] { sessions_->ShowWeek(); });
    connect(c_->strip->Action("actInfo"), &QAction::triggered, this, &TlocTallvik::ShowInfo);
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

TTray* TlocTallvik::Tray() const {
    return links_->Tray();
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
    startup_->Begin();
}

void TlocTallvik::WaitForStartup() {
    startup_->Wait();
}

bool TlocTallvik::Started() const {
    return startup_->Started();
}

void TlocTallvik::SortByColumn(int column) {
    list_->SortByColumn(column);
}

void TlocTallvik::ShowPlayerDetails(const std::string& pid) {
    c_->ShowPlayerDetails(pid);
}

void TlocTallvik::ShowInfo() {
    TdlgSplashScreen splash(this);
    splash.move(geometry().center() - splash.rect().center());
    splash.exec();
}

void TlocTallvik::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once shown, the frame the desktop puts round it is known: the whole of it fits too.
    if (!fitted_) {
        fitted_ = true;
        QTimer::singleShot(0, this, &TlocTallvik::FitInScreen);
    }
}

void TlocTallvik::ApplyPlacement() {
    TScreenFit::ApplyPlacement(
        this, c_->session.settingsFile ? &c_->session.settingsFile->Document() : nullptr);
}

void TlocTallvik::StorePlacement() {
    // A file the start-up could not read is left alone, placement included.
    TScreenFit::StorePlacement(this, c_->session.settingsFile != nullptr, c_->options.settingsPath);
}

void TlocTallvik::FitInScreen() {
    TScreenFit::Fit(this);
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
    if (!quitting_ && Tray() != nullptr && c_->session.settings.KeepInTray && startup_->Started()) {
        hide();
        event->ignore();
        if (!c_->session.settings.TrayNoticeShown) {
            c_->session.settings.TrayNoticeShown = true;
            Tray()->Say("Tallvik", tr("Tallvik kjører videre i systemfeltet og sier fra når "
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
