#include "ui/main/TlocTallvik.h"

#include "model/Numbers.h"
#include "platform/TSystemCollator.h"
#include "service/Endpoints.h"
#include "service/TPHPData.h"
#include "ui/dialogs/ErrorReporting.h"
#include "ui/dialogs/TdlgSplashScreen.h"
#include "ui/main/DetailsView.h"
#include "ui/main/Fonts.h"
#include "ui/main/ResourcePictures.h"
#include "ui/main/TAnimatedCursor.h"
#include "ui/main/TGradientPanel.h"
#include "ui/main/TPlayerDetails.h"
#include "ui/main/TPlayerGrid.h"
#include "ui/main/TRequestWaiter.h"
#include "ui/main/TToolGroup.h"
#include "ui/main/TWindowPlacement.h"
#include "ui/presence/MapPacks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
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
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    TAnimatedCursor* cursor_;
};

// Tooltips appear at once, as the hover hints need.
class TImmediateTooltips : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct ActionSpec {
    const char* name;
    const char* hint;
    int picture;
    const char* group;
    const char* button;
};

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

std::string HostOf(const std::string& url) {
    std::size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

} // namespace

TlocTallvik::TlocTallvik(TPHPData& client, TStartOptions options, QWidget* parent)
    : QMainWindow(parent), client_(client), options_(std::move(options)) {
    setObjectName("locTallvik");
    setWindowTitle("Tallvik");
    InstallFontSubstitutes();
    if (!options_.versionCheck) {
        options_.versionCheck = std::make_shared<TVersionCheck>("1.0.0.0");
    }
    BuildActions();
    BuildPanels();
    BuildToolStrip();
    resize(1042, 750);
    move(235, 143);
    timerLastNed_.setInterval(3000);
    timerNyheter_.setInterval(3000);
    connect(&timerLastNed_, &QTimer::timeout, this, [this] { BlinkButton(btnLastNed_); });
    connect(&timerNyheter_, &QTimer::timeout, this, [this] { BlinkButton(btnNews_); });
    animTimer_.setInterval(TCaptionAnimator::kTickMs);
    connect(&animTimer_, &QTimer::timeout, this,
            [this] { setWindowTitle(QString::fromStdString(animTitle_.Tick())); });
}

TlocTallvik::~TlocTallvik() {
    // The settings file, then the player list; the statistics client outlives the window.
    settingsFile_.reset();
    data_.reset();
}

void TlocTallvik::BuildActions() {
    for (const ActionSpec& spec : kActions) {
        QString hint = QString::fromLatin1(spec.hint);
        if (std::string(spec.name) == "actBF2S") {
            hint += QString::fromStdString(HostOf(PlayerSiteUrl()));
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
    connect(Action("actInfo"), &QAction::triggered, this, &TlocTallvik::ShowInfo);
}

QAction* TlocTallvik::Action(const QString& name) const {
    for (QAction* action : actions_) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

TToolGroup* TlocTallvik::ToolGroup(const QString& caption) const {
    for (TToolGroup* group : groups_) {
        if (group->Caption() == caption) {
            return group;
        }
    }
    return nullptr;
}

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
        QToolButton* button = group->AddButton(Action(spec.name), spec.button);
        if (std::string(spec.button) == "btnLastNed") {
            btnLastNed_ = button;
        } else if (std::string(spec.button) == "btnNews") {
            btnNews_ = button;
        }
    }
    layout->addStretch(1);
    setMenuWidget(strip);
}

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
    progUpdate_ = new QProgressBar(pnlTopp_);
    progUpdate_->setObjectName("progUpdate");
    progUpdate_->setRange(0, 100);
    progUpdate_->setTextVisible(false);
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
    connect(grid_, &TPlayerGrid::PlayerKeyReleased, this, [this](const std::string& pid) {
        ShowPlayerDetails(pid);
        grid_->Reload();
    });
    connect(grid_, &TPlayerGrid::PlayerActivated, this, &TlocTallvik::ActivatePlayer);
    connect(grid_, &TPlayerGrid::SortRequested, this, &TlocTallvik::SortByColumn);
    layout->addWidget(pnlTopp_);
    layout->addWidget(pnlBunn_, 1);
    setCentralWidget(central);
}

void TlocTallvik::Startup() {
    blinkPhase_ = false;
    // Without its cursor the start-up stops here, before anything is read.
    cursor_ = TAnimatedCursor::FromCatalogue("BF2_CURSOR");
    TBusy busy(cursor_.get());
    auto splash = std::make_unique<TdlgSplashScreen>(nullptr);
    QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                 : QRect(0, 0, 1280, 1024);
    splash->move(screen.center() - splash->rect().center());
    splash->show();
    splash->repaint();
    QApplication::processEvents();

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
        ApplyVersionStatus(options_.versionCheck->Check());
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
        QTimer::singleShot(0, this, [this, report = *fetchError] { ReportError(report, this); });
    }
}

bool TlocTallvik::FetchPlayer(const std::string& pid) {
    if (data_ == nullptr || !IsNumberText(pid, data_->Locale())) {
        return false;
    }
    if (data_->FindPlayer(pid) == nullptr) {
        return true; // nothing to fetch into
    }
    TBusy busy(cursor_.get());
    TPHPData::PlayerReplies replies = TRequestWaiter::Wait(client_.FetchPlayerReplies(pid));
    if (closeWaiting_) {
        // The window was closed meanwhile: the request was cancelled; close as usual now.
        QTimer::singleShot(0, this, &QWidget::close);
        throw TRequestAbandoned();
    }
    client_.FillPlayer(*data_, pid, replies);
    return true;
}

void TlocTallvik::ApplyVersionStatus(const TVersionStatus& status) {
    ownVersion_ = status.ownVersion;
    TToolGroup* lastNed = ToolGroup("Last ned");
    if (status.upToDate) {
        setWindowTitle(QString::fromStdString(UpToDateCaption(ownVersion_)));
        lastNed->hide();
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
    button->setProperty("glow", !blinkPhase_);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
    blinkPhase_ = !blinkPhase_;
}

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
    placement.ShowCmd = isMinimized() ? 2 : isMaximized() ? 3 : 1;
    QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.NormalPos = {normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height()};
    placement.PixelsPerInch = logicalDpiY();
    QColor colour = palette().color(QPalette::Window);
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
    if (TRequestWaiter::Waiting()) {
        // A request is running: stop it, and close once it has come back.
        closeWaiting_ = true;
        client_.CancelPending();
        event->ignore();
        return;
    }
    if (closing_) {
        event->accept();
        return;
    }
    closing_ = true;
    timerLastNed_.stop();
    timerNyheter_.stop();
    animTimer_.stop();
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
    data_->SortPlayers(column, data_->NextSortAscending(column));
    grid_->Reload();
}

void TlocTallvik::BuildGridMenu() {}

} // namespace tallvik
