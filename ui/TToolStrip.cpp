#include "ui/TToolStrip.h"

#include "pictures/ResourcePictures.h"
#include "ui/QtText.h"
#include "ui/TToolGroup.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace tallvik {

namespace {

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
    {"actHistory", "Historikk: tallene over tid", 16, "Informasjon", "btnHistory"},
    {"actNews", "Nytt i siste versjon", 11, "Informasjon", "btnNews"},
    {"actInfo", "Til informasjon", 7, "Informasjon", "btnInfo"},
    {"actPlay", "Let's play...", 14, "Let's play", "btnPlay"},
    {"actSetup", "Oppsett: nettverk, online status og varsler", 15, "Oppsett", "btnOppsett"},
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

QIcon ToolbarIcon(int picture) {
    std::optional<QImage> image = LoadResourcePicture("TOOLBAR_" + std::to_string(picture), pkPng);
    return image ? QIcon(QPixmap::fromImage(*image)) : QIcon();
}

} // namespace

TToolStrip::TToolStrip(QWidget* window, const std::string& playerSiteHost) : QWidget(window) {
    setObjectName("toolStrip");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kStripStyle);
    setFixedHeight(68);
    for (const ActionSpec& spec : kActions) {
        QString hint = Latin1Text(spec.hint);
        if (std::string(spec.name) == "actBF2S") {
            hint += Latin1Text(playerSiteHost);
        }
        auto* action = new QAction(hint, window);
        action->setObjectName(spec.name);
        action->setToolTip(hint);
        action->setIcon(ToolbarIcon(spec.picture));
        actions_.push_back(action);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (const ActionSpec& spec : kActions) {
        TToolGroup* group = ToolGroup(spec.group);
        if (group == nullptr) {
            if (!groups_.empty()) {
                auto* separator = new QFrame(this);
                separator->setObjectName("separator");
                separator->setFrameShape(QFrame::VLine);
                separator->setFrameShadow(QFrame::Plain);
                layout->addWidget(separator);
            }
            group = new TToolGroup(spec.group, this);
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
    // Shown only once a version check has found a newer version.
    ToolGroup("Last ned")->hide();
    timerLastNed_.setInterval(3000);
    timerNyheter_.setInterval(3000);
    connect(&timerLastNed_, &QTimer::timeout, this, [this] { BlinkButton(btnLastNed_); });
    connect(&timerNyheter_, &QTimer::timeout, this, [this] { BlinkButton(btnNews_); });
}

QAction* TToolStrip::Action(const QString& name) const {
    for (QAction* action : actions_) {
        if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

TToolGroup* TToolStrip::ToolGroup(const QString& caption) const {
    for (TToolGroup* group : groups_) {
        if (group->Caption() == caption) {
            return group;
        }
    }
    return nullptr;
}

void TToolStrip::ShowSaveOnExit(bool saveOnExit) {
    auto* button = findChild<QToolButton*>("btnNotSave");
    button->setIcon(ToolbarIcon(saveOnExit ? 1 : 2));
    button->setToolTip(saveOnExit ? "IKKE lagre oppdatert statistikk ved avslutt"
                                  : "Lagre oppdatert statistikk ved avslutt");
    ToolGroup("Spiller")->update();
}

void TToolStrip::BlinkButton(QToolButton* button) {
    button->setProperty("glow", !blinkPhase_);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
    blinkPhase_ = !blinkPhase_;
}

void TToolStrip::StopNewsBlinking() {
    timerNyheter_.stop();
    if (btnNews_->property("glow").toBool()) {
        BlinkButton(btnNews_);
    }
}

void TToolStrip::StopBlinking() {
    timerLastNed_.stop();
    timerNyheter_.stop();
}

} // namespace tallvik
