/*
 * Runs the main window that follows a list of players. The constructor builds the actions, the
 * panels and the tool strip. Startup then loads the settings file into data_, fetches the main
 * player and applies the version check. Each user action goes through RunAction, and each network
 * wait goes through WaitForRequest, which turns a close during a wait into TRequestAbandoned.
 * settingsFile_ and data_ are shared state: the fetch and pass methods return early when they are
 * null, and a file that failed to load is never written. Dialogs and outside calls go through
 * function members that the constructor sets.
 */
#include "ui/main/TlocTallvik.h"

#include "model/Latin1.h"
#include "model/Numbers.h"
#include "platform/TSystemCollator.h"
#include "service/Endpoints.h"
#include "service/TPHPData.h"
#include "platform/SystemInfo.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgInnstillinger.h"
#include "ui/dialogs/TdlgLeggTilSpiller.h"
#include "ui/dialogs/TdlgNyheter.h"
#include "ui/dialogs/TfrmDownload.h"
#include "ui/presence/GameLaunch.h"
#include "ui/dialogs/TdlgSplashScreen.h"
#include "ui/main/DetailsView.h"
#include "ui/main/Fonts.h"
#include "ui/main/HoverHints.h"
#include "ui/main/PlayerActions.h"
#include "ui/main/TGridMenu.h"
#include "ui/main/ResourcePictures.h"
#include "ui/main/TAnimatedCursor.h"
#include "ui/main/TGradientPanel.h"
#include "ui/main/TPlayerDetails.h"
#include "ui/main/TPlayerGrid.h"
#include "ui/main/TProgressBar.h"
#include "ui/main/TRequestWaiter.h"
#include "ui/main/TToolGroup.h"
#include "ui/main/TWindowPlacement.h"
#include "ui/presence/MapPacks.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tallvik {

namespace {

// Shows the busy cursor for as long as it lives, also when an error ends the work.
class TBusy {
public:
    // A null cursor is allowed. Construction and destruction then do nothing.
    explicit TBusy(TAnimatedCursor* cursor) : cursor_(cursor) {
        if (cursor_ != nullptr) {
            cursor_->Start();
        }
    }
    ~TBusy() {
        if (cursor_ != nullptr) {
            cursor_->Stop();
        }
    }
    // Copying is removed so that one Start is matched by exactly one Stop.
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    TAnimatedCursor* cursor_;
};

// Tooltips appear at once, as the hover hints need.
class TImmediateTooltips : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Only the tooltip wake-up delay is changed. Every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// picture is the number appended to "TOOLBAR_" to name the icon, group is the caption of the tool
// group, and button is the object name of the tool button.
struct ActionSpec {
    const char* name;
    const char* hint;
    int picture;
    const char* group;
    const char* button;
};

// The order of this table sets the order of the actions, the groups and the buttons. A group is
// created where its caption first appears, so there are five groups.
const ActionSpec kActions[] = {
    {"actNew", "Legg til spiller", 0, "Spiller", "btnAddPlayer"},
    {"actDelete", "Slett spiller", 3, "Spiller", "btnDeletePlayer"},
    {"actSave", "IKKE lagre oppdatert statistikk ved avslutt", 1, "Spiller", "btnNotSave"},
    {"actRefresh", "Oppdater alle", 4, "Oppdater", "btnUpdate"},
    {"actMainID", "Angi spiller som skal vises ved oppstart", 12, "Oppdater", "AdvGlowButton1"},
    {"actOnlineStatus", "Oppdater online status for alle", 9, "Oppdater", "btnMainID"},
    {"actBF2S", "Vis mer statistikk p\xE5 ", 6, "Informasjon", "btnMer"},
    {"actNews", "Nytt i siste versjon", 11, "Informasjon", "btnNews"},
    {"actInfo", "Til informasjon", 7, "Informasjon", "btnInfo"},
    {"actPlay", "Let's play...", 14, "Let's play", "btnPlay"},
    {"actNewVersion", "Last ned siste versjon", 8, "Last ned", "btnLastNed"},
};

// The [glow="true"] selector is what BlinkButton toggles. It makes a button look the same as when
// it is hovered.
const char kStripStyle[] =
    "#toolStrip { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DAEAFD, "
    "stop:1 #88AEE4); border-bottom: 1px solid #6F93C8; }"
    "#toolStrip QLabel#caption { color: #1F3A68; font-size: 11px; }"
    "#toolStrip QToolButton { border: 1px solid transparent; border-radius: 3px; }"
    "#toolStrip QToolButton:hover, #toolStrip QToolButton[glow=\"true\"] {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4CC, stop:1 #FFD36B);"
    " border: 1px solid #C99A2E; }"
    "#toolStrip QToolButton:pressed { background: #F2B84B; }"
    "#toolStrip QFrame#separator { color: #7D9FD3; }";

// Between two players of a pass the window repaints and handles what the user did, at most
// every 50 ms: often enough to stay lively, seldom enough that painting does not cost more than
// the fetching itself.
class TPassBreather {
public:
    TPassBreather() { clock_.start(); }
    // processEvents runs at most once per 50 ms of elapsed time, however many players the loop
    // handles in that time.
    void Breathe() {
        if (clock_.elapsed() >= 50) {
            QApplication::processEvents();
            clock_.restart();
        }
    }
    // A last flush lets the final progress value and grid reload be painted before the pass
    // returns.
    ~TPassBreather() { QApplication::processEvents(); }

private:
    QElapsedTimer clock_;
};

// Shows the progress bar at 0 for as long as it lives, also when an error ends the pass.
class TProgressShown {
public:
    // The bar is reset to 0 before it is shown, so a new pass never starts with the last pass's
    // value.
    explicit TProgressShown(TProgressBar* bar) : bar_(bar) {
        bar_->setValue(0);
        bar_->show();
    }
    ~TProgressShown() { bar_->hide(); }
    TProgressShown(const TProgressShown&) = delete;
    TProgressShown& operator=(const TProgressShown&) = delete;

private:
    TProgressBar* bar_;
};

// Each byte becomes one character, so the text is read as Latin-1 and not as UTF-8.
QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string HostOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

} // namespace

// The function members set here can be replaced after construction. Each one wraps a dialog or a
// platform call, and the methods below call the member, not the dialog.
TlocTallvik::TlocTallvik(TPHPData& client, TStartOptions options, QWidget* parent)
    : QMainWindow(parent), client_(client), options_(std::move(options)) {
    setObjectName("locTallvik");
    setWindowTitle("Tallvik");
    InstallFontSubstitutes();
    if (!options_.versionCheck) {
        options_.versionCheck = std::make_shared<TVersionCheck>("1.0.0.0");
    }
    if (options_.playerSiteUrl.empty()) {
        options_.playerSiteUrl = PlayerSiteUrl();
    }
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    inform = [this](const QString& message) { QMessageBox::information(this, windowTitle(), message); };
    openAddress = [](const std::string& address) { return platform::OpenWithSystem(address); };
    askForPlayers = [this]() -> std::optional<std::string> {
        TdlgLeggTilSpiller dialog(this);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return dialog.Input();
    };
    // The dialog starts from every field in values, but only the user name, password and pack
    // choice are copied back. The game path is shown and not returned.
    askLogin = [this](LoginValues& values) {
        TdlgInnstillinger dialog(this);
        dialog.UserName = values.userName;
        dialog.Password = values.password;
        dialog.GamePath = values.gamePath;
        dialog.PackChoice = values.packChoice;
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        values.userName = dialog.UserName;
        values.password = dialog.Password;
        values.packChoice = dialog.PackChoice;
        return true;
    };
    findGame = [] { return platform::FindGame(); };
    startGame = [](const platform::TGameInstall& game, const std::vector<std::string>& arguments) {
        return platform::StartGame(game, arguments);
    };
    showNews = [this](const std::string& news) {
        TdlgNyheter dialog(this);
        dialog.SetNewsText(news);
        dialog.SetNewsColor(QColor(0xDA, 0xEA, 0xFD)); // the tool bar's colour
        dialog.exec();
    };
    askDownload = [this] {
        TfrmDownload form(this);
        return form.exec() == QDialog::Accepted;
    };
    // Actions are built first, because BuildToolStrip and ConnectActions look them up by object
    // name.
    BuildActions();
    BuildPanels();
    BuildToolStrip();
    resize(1042, 750);
    move(235, 143);
    timerLastNed_.setInterval(3000);
    timerNyheter_.setInterval(3000);
    // Both blink timers call BlinkButton every 3 s. They are only started by ApplyVersionStatus.
    connect(&timerLastNed_, &QTimer::timeout, this, [this] { BlinkButton(btnLastNed_); });
    connect(&timerNyheter_, &QTimer::timeout, this, [this] { BlinkButton(btnNews_); });
    animTimer_.setInterval(TCaptionAnimator::kTickMs);
    connect(&animTimer_, &QTimer::timeout, this,
            [this] { setWindowTitle(QString::fromStdString(animTitle_.Tick())); });
    ConnectActions();
}

TlocTallvik::~TlocTallvik() {
    // The settings file, then the player list; the statistics client outlives the window.
    settingsFile_.reset();
    data_.reset();
}

// Each table entry becomes one QAction owned by the window. Its text and tooltip are the hint, and
// its icon is TOOLBAR_<picture> when that picture loads.
void TlocTallvik::BuildActions() {
    for (const ActionSpec& spec : kActions) {
        QString hint = QString::fromLatin1(spec.hint);
        if (std::string(spec.name) == "actBF2S") {
            // Only the actBF2S hint ends with the host of the player site, taken from
            // options_.playerSiteUrl.
            hint += QString::fromStdString(HostOf(options_.playerSiteUrl));
        }
        auto* action = new QAction(hint, this);
        action->setObjectName(spec.name);
        action->setToolTip(hint);
        std::string picture = "TOOLBAR_" + std::to_string(spec.picture);
        if (std::optional<QImage> image = LoadResourcePicture(picture, pkPng)) {
            action->setIcon(QIcon(QPixmap::fromImage(*image)));
        }
        actions_.push_back(action);
    }
    // actInfo is connected here directly, not through ConnectActions, so ShowInfo does not run
    // inside RunAction.
    connect(Action("actInfo"), &QAction::triggered, this, &TlocTallvik::ShowInfo);
}

// Searches by object name and returns the first match, or nullptr when no action has that name.
QAction* TlocTallvik::Action(const QString& name) const {
    for (QAction* action : actions_) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

// Searches by caption and returns nullptr before BuildToolStrip has created the group.
TToolGroup* TlocTallvik::ToolGroup(const QString& caption) const {
    for (TToolGroup* group : groups_) {
        if (group->Caption() == caption) {
            return group;
        }
    }
    return nullptr;
}

// The strip becomes the menu widget, so it sits above the central widget at a fixed height of 68.
void TlocTallvik::BuildToolStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName("toolStrip");
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(kStripStyle);
    strip->setFixedHeight(68);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (const ActionSpec& spec : kActions) {
        TToolGroup* group = ToolGroup(spec.group);
        if (group == nullptr) {
            // Every group but the first gets a vertical line before it, so five groups give four
            // separators.
            if (!groups_.empty()) {
                auto* separator = new QFrame(strip);
                separator->setObjectName("separator");
                separator->setFrameShape(QFrame::VLine);
                separator->setFrameShadow(QFrame::Plain);
                layout->addWidget(separator);
            }
            group = new TToolGroup(spec.group, strip);
            group->setObjectName(QString("toolGroup") + spec.group);
            groups_.push_back(group);
            layout->addWidget(group);
        }
        // The buttons for the download and news actions are kept, because the blink timers restyle
        // them.
        QToolButton* button = group->AddButton(Action(spec.name), spec.button);
        if (std::string(spec.button) == "btnLastNed") {
            btnLastNed_ = button;
        } else if (std::string(spec.button) == "btnNews") {
            btnNews_ = button;
        }
    }
    // The stretch keeps the groups packed at the left edge when the window is wide.
    layout->addStretch(1);
    setMenuWidget(strip);
}

// The top panel has a fixed height of 420. The details view and the progress bar are placed by
// absolute geometry inside it, and the bottom panel takes the remaining height through its stretch
// of 1.
void TlocTallvik::BuildPanels() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlTopp_ = new TGradientPanel(central, Qt::Horizontal);
    pnlTopp_->setObjectName("pnlTopp");
    pnlTopp_->setFixedHeight(420);
    details_ = new TPlayerDetails(pnlTopp_);
    details_->setGeometry(0, 0, 1042, 420);
    progUpdate_ = new TProgressBar(pnlTopp_);
    progUpdate_->setObjectName("progUpdate");
    progUpdate_->setGeometry(792, 11, 243, 18);
    progUpdate_->hide();
    pnlBunn_ = new TGradientPanel(central);
    pnlBunn_->setObjectName("pnlBunn");
    auto* grid = new QVBoxLayout(pnlBunn_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid_ = new TPlayerGrid(pnlBunn_);
    grid->addWidget(grid_);
    connect(grid_, &TPlayerGrid::PlayerChosen, this, [this](const std::string& pid) {
        ShowPlayerDetails(pid);
    });
    // Moving with the keys also reloads the grid, so its display follows the new selection.
    connect(grid_, &TPlayerGrid::PlayerKeyReleased, this, [this](const std::string& pid) {
        ShowPlayerDetails(pid);
        grid_->Reload();
    });
    connect(grid_, &TPlayerGrid::PlayerActivated, this, &TlocTallvik::ActivatePlayer);
    connect(grid_, &TPlayerGrid::SortRequested, this, &TlocTallvik::SortByColumn);
    connect(grid_, &TPlayerGrid::PointerMoved, this, &TlocTallvik::HoverAt);
    popupGrid_ = new TGridMenu(QString(), this);
    popupGrid_->setObjectName("PopupGrid");
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates and is mapped to the screen before the menu
    // pops up.
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        popupGrid_->popup(grid_->viewport()->mapToGlobal(pos));
    });
    // Mouse tracking sends move events without a pressed button, and the event filter needs them
    // to reset the tooltip colour.
    pnlTopp_->setMouseTracking(true);
    details_->setMouseTracking(true);
    pnlTopp_->installEventFilter(this);
    details_->installEventFilter(this);
    layout->addWidget(pnlTopp_);
    layout->addWidget(pnlBunn_, 1);
    setCentralWidget(central);
}

void TlocTallvik::Startup() {
    blinkPhase_ = false;
    // Without its cursor the start-up stops here, before anything is read.
    cursor_ = TAnimatedCursor::FromCatalogue("BF2_CURSOR");
    // The busy cursor stays on for the whole start-up, including the early returns.
    TBusy busy(cursor_.get());
    auto splash = std::make_unique<TdlgSplashScreen>(nullptr);
    // Without a primary screen, the splash is centred in a 1280 by 1024 area.
    QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                 : QRect(0, 0, 1280, 1024);
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The proxy style is installed only once. A second Startup finds it already in place and does
    // not wrap it again.
    if (dynamic_cast<TImmediateTooltips*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new TImmediateTooltips(QApplication::style()->name()));
    }
    defaultHintColor_ = QToolTip::palette().color(QPalette::ToolTipBase);
    Action("actSave")->setVisible(options_.showSaveButton);
    ToolGroup("Spiller")->adjustSize();
    mapPacks_ = MapPackTable();
    saveOnExit_ = true;
    data_ = std::make_unique<TdmPlayerData>(options_.locale);
    data_->SetCollator(std::make_shared<platform::TSystemCollator>(options_.locale.collation));
    // The grid gets its sources before the file is read, so it can work from data_ alone if
    // loading fails.
    grid_->SetSources(data_.get(), nullptr, [this] { return settings_.MainID; });

    try {
        settingsFile_ = std::make_unique<TSettingsFile>(options_.settingsPath);
        settings_ = settingsFile_->LoadPlayers(*data_);
        grid_->SetSources(data_.get(), settingsFile_.get(), [this] { return settings_.MainID; });
    } catch (const std::exception& e) {
        // Never read, so never saved: the file stays as the user has it.
        settingsFile_.reset();
        splash.reset();
        ReportError(e, this);
        return;
    }

    std::optional<TErrorReport> fetchError;
    try {
        // The main player is fetched at every start; a failure is shown, the start goes on.
        FetchPlayer(settings_.MainID);
    } catch (const TRequestAbandoned&) {
        return;
    } catch (const std::exception& e) {
        fetchError = ReportOf(e);
    }
    try {
        ShowPlayerDetails(settings_.MainID);
        grid_->Reload();
        // The version check downloads pages through the window's HTTP client and hands them to
        // data_ for matching. A page that is not Ok counts as no page.
        ApplyVersionStatus(options_.versionCheck->Check(
            [this](const std::string& url) -> std::optional<std::string> {
                platform::THttpClient::Response page = WaitForRequest(http_.Get(url));
                return page.Ok() ? std::optional<std::string>(page.body) : std::nullopt;
            },
            [this](std::string_view page) { return data_->MatchAppVersion(page); }));
        // This must follow ApplyVersionStatus, which compares the old stored version with
        // ownVersion_ to decide whether the news should blink.
        settings_.StoredVersion = ownVersion_;
        BuildGridMenu();
    } catch (const std::exception& e) {
        splash.reset();
        ReportError(e, this);
        return;
    }
    splash.reset();
    ApplyPlacement();
    if (fetchError) {
        // The report is queued, so it is shown only after Startup returns and the window is
        // placed.
        QTimer::singleShot(0, this, [this, report = *fetchError] { ReportError(report, this); });
    }
}

// Returns false only when there is no data or the pid is not a number. A number with no followed
// player returns true without any request, and callers use this to decide whether to check the
// online status.
bool TlocTallvik::FetchPlayer(const std::string& pid) {
    if (data_ == nullptr || !IsNumberText(pid, data_->Locale())) {
        return false;
    }
    if (data_->FindPlayer(pid) == nullptr) {
        return true; // nothing to fetch into
    }
    TBusy busy(cursor_.get());
    // The replies are written into data_ only after the wait has finished, and only if the window
    // was not closed during it.
    TPHPData::PlayerReplies replies = WaitForRequest(client_.FetchPlayerReplies(pid));
    client_.FillPlayer(*data_, pid, replies);
    return true;
}

// TRequestWaiter::Wait returns once the future is ready. A close during the wait makes this throw
// TRequestAbandoned even when a result arrived, so callers stop what they were doing.
template <typename T> T TlocTallvik::WaitForRequest(std::future<T> request) {
    T result = TRequestWaiter::Wait(std::move(request));
    if (closeWaiting_) {
        // The window was closed meanwhile: the request was cancelled; close as usual now.
        QTimer::singleShot(0, this, &QWidget::close);
        throw TRequestAbandoned();
    }
    return result;
}

// When the program is up to date, the download group is hidden. Otherwise the group is shown and
// blinks, and the window title runs the caption animation.
void TlocTallvik::ApplyVersionStatus(const TVersionStatus& status) {
    ownVersion_ = status.ownVersion;
    TToolGroup* lastNed = ToolGroup("Last ned");
    if (status.upToDate) {
        setWindowTitle(QString::fromStdString(UpToDateCaption(ownVersion_)));
        lastNed->hide();
        // An empty stored version, as on the first run, does not count as a change.
        if (!settings_.StoredVersion.empty() && settings_.StoredVersion != ownVersion_) {
            timerNyheter_.start(); // the first run of a new version: its news wait
        }
    } else {
        std::string caption = NewerVersionCaption(ownVersion_, status.latestVersion);
        setWindowTitle(QString::fromStdString(caption));
        lastNed->show();
        timerLastNed_.start();
        animTitle_.SetText(caption);
        animTimer_.start();
    }
}

void TlocTallvik::BlinkButton(QToolButton* button) {
    // blinkPhase_ is shared by both blink timers. Each call sets glow to the opposite of the phase
    // and then flips the phase.
    button->setProperty("glow", !blinkPhase_);
    // The style sheet reads the property only when the button is polished. Without unpolish and
    // polish, the new glow value would not be drawn.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
    blinkPhase_ = !blinkPhase_;
}

// The rectangle handed to TWindowPlacement uses right and bottom edges. A window at (235,143)
// sized 1042 by 750 becomes {235,143,1277,893}.
void TlocTallvik::ApplyPlacement() {
    if (settingsFile_ == nullptr) {
        return;
    }
    QRect now = geometry();
    TRectangle current{now.left(), now.top(), now.left() + now.width(), now.top() + now.height()};
    std::optional<TWindowPlacement::Decision> decision =
        TWindowPlacement::Decide(settingsFile_->Document(), logicalDpiY(), current);
    if (!decision) {
        return;
    }
    if (decision->rect) {
        const TRectangle& r = *decision->rect;
        setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    // The minimised or maximised state is added to the current state flags, so the restored normal
    // geometry is kept underneath.
    if (decision->show == TWindowPlacement::Show::Minimized) {
        setWindowState(windowState() | Qt::WindowMinimized);
    } else if (decision->show == TWindowPlacement::Show::Maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TlocTallvik::StorePlacement() {
    // A file the start-up could not read is left alone, placement included.
    if (settingsFile_ == nullptr) {
        return;
    }
    TWindowPlacement placement;
    // A minimised window stores 2, a maximised one 3, and any other 1.
    placement.ShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    // normalGeometry is used so that a maximised window stores its restore size. An invalid one
    // falls back to the current geometry.
    QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.NormalPos = {normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height()};
    placement.PixelsPerInch = logicalDpiY();
    QColor colour = palette().color(QPalette::Window);
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 pack to 0x563412.
    placement.Color = colour.blue() << 16 | colour.green() << 8 | colour.red();
    placement.StoreToFile(options_.settingsPath);
}

void TlocTallvik::ExitSave() {
    // Only a file that was read is written: a failed start-up never overwrites it.
    if (!saveOnExit_ || settingsFile_ == nullptr || data_ == nullptr) {
        return;
    }
    settingsFile_->SaveSettings(*data_, settings_);
    StorePlacement();
}

void TlocTallvik::closeEvent(QCloseEvent* event) {
    // The event is ignored while the request is cancelled. WaitForRequest then queues a new close
    // once the wait has returned.
    if (TRequestWaiter::Waiting()) {
        // A request is running: stop it, and close once it has come back.
        closeWaiting_ = true;
        client_.CancelPending();
        http_.CancelPending();
        event->ignore();
        return;
    }
    // closing_ lets a second close event through at once, without stopping the timers or saving
    // again.
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    timerLastNed_.stop();
    timerNyheter_.stop();
    animTimer_.stop();
    // Each step has its own try, so a failure in StorePlacement still lets ExitSave run.
    for (auto step : {&TlocTallvik::StorePlacement, &TlocTallvik::ExitSave}) {
        try {
            (this->*step)();
        } catch (const std::exception& e) {
            // Shown before the program ends; the old file stays whole.
            ReportError(e, this);
        }
    }
    event->accept();
}

void TlocTallvik::ShowInfo() {
    TdlgSplashScreen splash(this);
    splash.move(geometry().center() - splash.rect().center());
    splash.exec();
}

// A pid that is not followed leaves the details panel showing what it had. Without a settings
// file, the stored vehicle ratios are empty.
void TlocTallvik::ShowPlayerDetails(const std::string& pid) {
    const TPlayer* player = data_ ? data_->FindPlayer(pid) : nullptr;
    if (player == nullptr) {
        return;
    }
    std::string stored = settingsFile_ ? settingsFile_->ReadStoredVehicleRatios(pid) : std::string();
    details_->Show(BuildDetailsView(*player, stored, *data_));
}

void TlocTallvik::ActivatePlayer(const std::string& pid) {
    const TPlayer* player = data_ ? data_->FindPlayer(pid) : nullptr;
    if (player == nullptr) {
        return;
    }
    // Only a player whose statistics are not loaded yet is fetched before the details are shown.
    if (!player->Loaded) {
        try {
            FetchPlayer(pid);
        } catch (const TRequestAbandoned&) {
            return;
        } catch (const std::exception& e) {
            // The busy cursor is back already; the panel keeps what it showed.
            grid_->Reload();
            ReportError(e, this);
            return;
        }
    }
    ShowPlayerDetails(pid);
    grid_->Reload();
}

void TlocTallvik::SortByColumn(int column) {
    if (data_ == nullptr) {
        return;
    }
    // data_ decides the direction from the column, so clicking the same header again can reverse
    // the order.
    data_->SortPlayers(column, data_->NextSortAscending(column));
    grid_->Reload();
}

// Every toolbar handler runs through here, so no exception leaves a Qt slot. TRequestAbandoned is
// dropped silently, and any other exception reloads the grid before the error is shown.
void TlocTallvik::RunAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const TRequestAbandoned&) {
        // The window is closing.
    } catch (const std::exception& e) {
        grid_->Reload();
        ReportError(e, this);
    }
}

void TlocTallvik::ConnectActions() {
    // The handler is copied into the connected lambda, so it outlives this call.
    auto on = [this](const char* name, std::function<void()> handler) {
        connect(Action(name), &QAction::triggered, this, [this, handler] { RunAction(handler); });
    };
    on("actRefresh", [this] {
        TBusy busy(cursor_.get());
        RefreshAll();
    });
    on("actSave", [this] { ToggleSaveOnExit(); });
    on("actDelete", [this] { DeleteSelected(); });
    on("actMainID", [this] { MakeSelectedMain(); });
    on("actBF2S", [this] { OpenSelectedOnPlayerSite(); });
    on("actOnlineStatus", [this] { UpdateAllOnlineStatus(); });
    on("actNew", [this] { NewPlayers(); });
    on("actPlay", [this] { Play(); });
    on("actNews", [this] { ShowNews(); });
    on("actNewVersion", [this] { DownloadNewVersion(); });
}

// A selected player with a non-empty online status is joined on their server. Otherwise the game
// starts at its menu. Login is asked for in both cases, before the check that the game was found.
void TlocTallvik::Play() {
    if (data_ == nullptr) {
        return;
    }
    platform::TGameInstall game = findGame();
    LoginValues login{settings_.LoginName, settings_.LoginPassword, game.exe, 4};
    std::string pid = grid_->SelectedPid();
    TPlayer* friendOnline = pid.empty() ? nullptr : data_->FindPlayer(pid);
    if (friendOnline != nullptr && friendOnline->OnlineStatus.empty()) {
        friendOnline = nullptr;
    }
    std::string commandLine;
    if (friendOnline != nullptr) {
        // Joining the friend's server: the map read as the hover reads it, then its pack; on a
        // match the record keeps the table's name for the map.
        ServerMap map = ReadServerMap(friendOnline->ServerMap, mapPacks_);
        settings_.GamePack = map.pack;
        if (map.matched) {
            friendOnline->ServerMap = map.name;
        }
        // The pack read from the map is kept in settings_ even when this check returns early.
        if (settings_.GamePack == gpSF && !game.expansion) {
            inform(Latin1(SpecialForcesMissingMessage()));
            return;
        }
        if (!askLogin(login)) {
            return;
        }
        settings_.LoginName = login.userName;
        settings_.LoginPassword = login.password;
        commandLine = JoinCommandLine(settings_.GamePack, login.userName, login.password,
                                      friendOnline->ServerAddress);
    } else {
        // Without the expansion the dialog starts at choice 4. Choice 4 is stored as GamePack 0.
        login.packChoice = game.expansion ? settings_.GamePack : 4;
        if (!askLogin(login)) {
            return;
        }
        settings_.LoginName = login.userName;
        settings_.LoginPassword = login.password;
        settings_.GamePack = login.packChoice == 4 ? 0 : login.packChoice;
        commandLine = MenuCommandLine(settings_.GamePack, login.userName, login.password);
    }
    // Say so rather than start nothing.
    if (!game.found) {
        inform(QString::fromStdString(GameNotFoundMessage(game.whereLooked)));
        return;
    }
    if (!startGame(game, SplitCommandLine(commandLine))) {
        inform(QString::fromStdString("Battlefield 2 kunne ikke startes (" + game.exe + ")."));
    }
}

// Failures other than TRequestAbandoned are swallowed here. TRequestAbandoned is rethrown so that
// RunAction can end the action.
void TlocTallvik::ShowNews() {
    timerNyheter_.stop(); // the news button stops blinking for the rest of the run
    // If the button was left glowing, it is blinked once more, and that call sets glow from the
    // shared phase.
    if (btnNews_->property("glow").toBool()) {
        BlinkButton(btnNews_);
    }
    const std::string& home = options_.versionCheck->HomeUrl();
    // The home URL is checked, but the request goes to NewsUrl.
    if (home.empty() || data_ == nullptr) {
        return;
    }
    try {
        platform::THttpClient::Response text = WaitForRequest(http_.Get(options_.versionCheck->NewsUrl()));
        if (!text.Ok()) {
            return;
        }
        showNews(data_->MatchNews(NewsLines(text.body)));
    } catch (const TRequestAbandoned&) {
        throw;
    } catch (const std::exception&) {
        // The news keep quiet about their failures.
    }
}

void TlocTallvik::DownloadNewVersion() {
    if (!askDownload()) {
        return;
    }
    openAddress(options_.versionCheck->InstallerUrl());
    // The normal way out, with the exit save.
    QTimer::singleShot(0, this, &QWidget::close);
}

// Only players not yet loaded are fetched. A fetch error other than TRequestAbandoned ends the
// pass at that player, and RunAction reports it.
void TlocTallvik::RefreshAll() {
    if (data_ == nullptr || settingsFile_ == nullptr) {
        return;
    }
    // The players as they are now; one deleted meanwhile is skipped, one added is not part of it.
    std::vector<std::string> ids = PlayerSections(settingsFile_->Document(), data_->Locale());
    TBusy busy(cursor_.get()); // once for the pass, not once per player
    TProgressShown progress(progUpdate_);
    TPassBreather breather;
    int step = 1;
    for (const std::string& id : ids) {
        // A player deleted meanwhile is skipped, but still counts, so the bar reaches 100.
        const TPlayer* player = data_->FindPlayer(id);
        if (player != nullptr && !player->Loaded) {
            FetchPlayer(id);
        }
        // step counts from 1, so the last player is reported as step ids.size().
        progUpdate_->setValue(PassProgress(step++, static_cast<int>(ids.size())));
        grid_->Reload();
        // What the user did meanwhile is handled now, between two players.
        breather.Breathe();
    }
}

// Needs a numeric pid, a browser URL and a followed player with a nick. When any of them is
// missing, the call returns with nothing changed.
void TlocTallvik::UpdateOnlineStatus(const std::string& pid) {
    if (data_ == nullptr || !IsNumberText(pid, data_->Locale()) || options_.browserUrl.empty()) {
        return;
    }
    const TPlayer* player = data_->FindPlayer(pid);
    // An empty search would match whoever the site lists first.
    if (player == nullptr || player->Nick.empty()) {
        return;
    }
    try {
        platform::THttpClient::Response page =
            WaitForRequest(http_.Get(OnlineSearchUrl(options_.browserUrl, player->Nick)));
        if (!page.Ok()) {
            return;
        }
        // The details panel is refreshed right away, so it shows the new status while a pass is
        // still running.
        data_->MatchPlayerOnline(page.body, pid);
        ShowPlayerDetails(pid);
    } catch (const TRequestAbandoned&) {
        throw;
    } catch (const std::exception&) {
        // The online check keeps quiet about its failures.
    }
}

void TlocTallvik::UpdateAllOnlineStatus() {
    if (data_ == nullptr || settingsFile_ == nullptr) {
        return;
    }
    TBusy busy(cursor_.get());
    // Unlike RefreshAll, this checks every player in the settings file, whether loaded or not.
    std::vector<std::string> ids = PlayerSections(settingsFile_->Document(), data_->Locale());
    TProgressShown progress(progUpdate_);
    TPassBreather breather;
    int step = 1;
    for (const std::string& id : ids) {
        UpdateOnlineStatus(id);
        progUpdate_->setValue(PassProgress(step++, static_cast<int>(ids.size())));
        grid_->Reload();
        breather.Breathe();
    }
}

// The picture switches between TOOLBAR_1 and TOOLBAR_2 to match the tooltip.
void TlocTallvik::ToggleSaveOnExit() {
    saveOnExit_ = !saveOnExit_;
    // The button names what its next press does.
    auto* button = findChild<QToolButton*>("btnNotSave");
    std::optional<QImage> picture = LoadResourcePicture(saveOnExit_ ? "TOOLBAR_1" : "TOOLBAR_2", pkPng);
    if (picture) {
        button->setIcon(QIcon(QPixmap::fromImage(*picture)));
    }
    button->setToolTip(saveOnExit_ ? "IKKE lagre oppdatert statistikk ved avslutt"
                                   : "Lagre oppdatert statistikk ved avslutt");
    ToolGroup("Spiller")->update();
}

void TlocTallvik::DeleteSelected() {
    std::string pid = grid_->SelectedPid();
    if (pid.empty() || !confirm("Vil du slette spilleren?")) {
        return;
    }
    // Deleting the main player leaves no main player rather than pointing at a missing one.
    if (settings_.MainID == pid) {
        settings_.MainID.clear();
    }
    // The section is erased from the document and the first player with that pid is removed from
    // data_. The grid menu is rebuilt because it lists the sections.
    settingsFile_->Document().EraseSection(pid);
    for (int i = 0; i < data_->PlayerCount(); ++i) {
        if (data_->PlayerAt(i)->Pid == pid) {
            data_->DeletePlayer(i);
            break;
        }
    }
    grid_->Reload();
    BuildGridMenu();
}

void TlocTallvik::MakeSelectedMain() {
    std::string pid = grid_->SelectedPid();
    if (pid.empty()) {
        return;
    }
    settings_.MainID = pid;
    grid_->Reload();
    // The message names the player by nick, read from data_ after MainID has been set.
    inform(Latin1(MainPlayerMessage(data_->FindPlayer(pid)->Nick)));
}

void TlocTallvik::OpenSelectedOnPlayerSite() {
    std::string pid = grid_->SelectedPid();
    if (!pid.empty()) {
        openAddress(PlayerSiteAddress(options_.playerSiteUrl, pid));
    }
}

void TlocTallvik::NewPlayers() {
    std::optional<std::string> input = askForPlayers();
    if (!input) {
        return;
    }
    // The window is repainted before the busy cursor starts, so the area the dialog covered is
    // drawn first.
    repaint();
    TBusy busy(cursor_.get());
    AddPlayers(*input);
}

// Each entry is trimmed, and an entry that is not a number is searched as a nick. Entries whose
// search finds no number are skipped, but an entry already followed ends the whole call. Later
// entries are then not added and the grid menu is not rebuilt.
void TlocTallvik::AddPlayers(const std::string& input) {
    if (data_ == nullptr || settingsFile_ == nullptr) {
        return;
    }
    std::vector<std::string> entries = SplitPlayerInput(input);
    for (const std::string& entry : entries) {
        std::string id(Trim(entry));
        if (!IsNumberText(id, data_->Locale())) {
            TPHPData::Reply reply = WaitForRequest(client_.SearchPlayerAsync(id));
            id = client_.SearchResult(reply);
        }
        if (!IsNumberText(id, data_->Locale())) {
            continue; // no such nick
        }
        if (data_->FindPlayer(id) != nullptr) {
            return; // already followed: the action ends here
        }
        data_->AddPlayer(id, "", "", "", "", "", "", -1);
        // The section first, so a player whose fetch fails is still followed and saved.
        settingsFile_->Document().WriteString(id, "Name", "");
        // The first player ever added becomes the main player.
        if (data_->PlayerCount() == 1) {
            settings_.MainID = id;
        }
        grid_->Reload();
        FetchPlayer(id);
        // The online status is checked only when exactly one entry was given, so a long list costs
        // one request per player instead of two.
        if (entries.size() == 1) {
            UpdateOnlineStatus(id);
        }
        grid_->Reload();
    }
    BuildGridMenu();
}

// Rebuilds the grid's popup menu from scratch, so it can be called after every change to the
// player sections. Each item runs its work under RunAction with the busy cursor and reloads the
// grid afterwards.
void TlocTallvik::BuildGridMenu() {
    popupGrid_->clear();
    auto busyAction = [this](std::function<void()> work) {
        return [this, work] {
            RunAction([this, work] {
                TBusy busy(cursor_.get());
                work();
                grid_->Reload();
            });
        };
    };
    connect(popupGrid_->addAction("Online status denne"), &QAction::triggered, this,
            busyAction([this] {
                std::string pid = grid_->SelectedPid();
                if (!pid.empty()) {
                    UpdateOnlineStatus(pid);
                }
            }));
    connect(popupGrid_->addAction("Oppdater alt denne"), &QAction::triggered, this,
            busyAction([this] {
                std::string pid = grid_->SelectedPid();
                if (!pid.empty()) {
                    FetchPlayer(pid);
                    UpdateOnlineStatus(pid);
                }
            }));
    popupGrid_->addSeparator();
    TGridMenu* refresh = popupGrid_->AddSubMenu("Oppdater");
    connect(refresh->addAction("Alle"), &QAction::triggered, this, busyAction([this] { RefreshAll(); }));
    // Without a file or data, the menu keeps only the fixed items and "Alle".
    if (settingsFile_ == nullptr || data_ == nullptr) {
        return;
    }
    std::vector<GridMenuEntry> entries = GridMenuEntries(settingsFile_->Document(), data_->Locale());
    if (!entries.empty()) {
        refresh->addSeparator();
    }
    for (const GridMenuEntry& entry : entries) {
        // Each item refreshes its own section's player, whatever its caption; an "&" in a name
        // stays a character, and a name "-" stays an item.
        QString caption = Latin1(entry.caption).replace("&", "&&");
        QAction* item = refresh->addAction(caption);
        // The pid is stored on the item, and the connected lambda captures its own copy as well.
        item->setData(QString::fromStdString(entry.pid));
        connect(item, &QAction::triggered, this, busyAction([this, pid = entry.pid] {
                    if (FetchPlayer(pid)) {
                        UpdateOnlineStatus(pid);
                    }
                }));
    }
}

// A hint that is worse paints the tooltip palette red, and this puts the colour saved at Startup
// back. The palette is set only when it differs.
void TlocTallvik::RestoreHintColour() {
    QPalette palette = QToolTip::palette();
    if (palette.color(QPalette::ToolTipBase) != defaultHintColor_) {
        palette.setColor(QPalette::ToolTipBase, defaultHintColor_);
        QToolTip::setPalette(palette);
    }
}

void TlocTallvik::HoverAt(int row, int column, const QPoint& globalPos) {
    RestoreHintColour();
    // Moving to another cell hides the map picture, its label and the tooltip, and records the new
    // cell.
    if (column != hoverCol_ || row != hoverRow_) {
        details_->MapPicture()->hide();
        details_->MapLabel()->hide();
        hoverCol_ = column;
        hoverRow_ = row;
        QToolTip::hideText();
    }
    auto show = [&](const HoverHint& hint) {
        if (!hint.show) {
            QToolTip::hideText();
            return;
        }
        if (hint.worse) {
            QPalette palette = QToolTip::palette();
            palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0x6F, 0x6F));
            QToolTip::setPalette(palette);
        }
        QToolTip::showText(globalPos, Latin1(hint.text), grid_);
    };
    // Row 0 is the header. Data rows are offset by one, so row 3 shows the player at index 2.
    if (row <= 0) {
        show(HeaderHint(column));
        return;
    }
    const TPlayer* player = data_ ? data_->PlayerAt(row - 1) : nullptr;
    if (player == nullptr) {
        return;
    }
    // Column 9 of an online player shows the server map's picture instead of a tooltip. A map
    // picture that fails to load shows nothing.
    if (column == 9 && !player->OnlineStatus.empty()) {
        std::optional<QImage> map;
        try {
            map = LoadResourcePicture(ServerMapName(player->ServerMap, mapPacks_), pkGif);
        } catch (const std::exception&) {
            map.reset();
        }
        if (map) {
            details_->MapPicture()->setPixmap(QPixmap::fromImage(*map));
            details_->MapLabel()->setText(Latin1(ServerMapLabel(*player)));
            details_->MapPicture()->show();
            details_->MapLabel()->show();
        }
        return;
    }
    // Without a settings file, the hint compares against empty stored statistics.
    TStoredStats stored = settingsFile_ ? settingsFile_->ReadStoredStats(player->Pid) : TStoredStats{};
    show(PlayerHint(*player, column, stored, data_->Locale()));
}

bool TlocTallvik::eventFilter(QObject* watched, QEvent* event) {
    // The filter only resets the tooltip colour. It never consumes the event, which goes on to
    // QMainWindow.
    if ((watched == pnlTopp_ || watched == details_) && event->type() == QEvent::MouseMove) {
        RestoreHintColour();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tallvik
