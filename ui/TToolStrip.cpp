/*
 * Builds the window's actions from one table, then lays them out in captioned groups in table
 * order. A new group, with a separator before it, starts at the first entry of each group name.
 * Actions belong to the window and are looked up by object name; groups are looked up by their
 * untranslated name, kept in a "key" property. Two 3-second timers toggle a "glow" property on the
 * download and news buttons, and the style sheet reads it. Action, ToolGroup and the blink calls
 * rely on pointers the constructor stores.
 */
#include "ui/TToolStrip.h"

#include "ui/TTheme.h"

#include "pictures/ResourcePictures.h"
#include "ui/QtText.h"
#include "ui/TGradientPanel.h"
#include "ui/TToolGroup.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace tallvik {

namespace {

// Entries with the same group name join one group even when they are not adjacent, at the place of
// the first such entry. When keys is set it becomes the action's window-wide shortcut.
struct ActionSpec {
    const char* name;
    const char* hint;
    int picture;
    const char* group;
    const char* button;
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    const char* keys = nullptr; // when no standard key says it
};

// The order here is the order of the buttons and groups in the strip. actBF2S's hint carries %1,
// which the constructor fills with the player site's host. Picture numbers pick TOOLBAR_<n>
// resources.
const ActionSpec kActions[] = {
    {"actNew", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Legg til spiller"), 0, "Spiller",
     "btnAddPlayer", QKeySequence::UnknownKey, "Ctrl+N"},
    {"actDelete", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Slett spiller"), 3, "Spiller",
     "btnDeletePlayer", QKeySequence::UnknownKey, "Del"},
    {"actSave",
     QT_TRANSLATE_NOOP("tallvik::TToolStrip", "IKKE lagre oppdatert statistikk ved avslutt"), 1,
     "Spiller", "btnNotSave"},
    {"actRefresh", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Oppdater alle"), 4, "Oppdater",
     "btnUpdate", QKeySequence::UnknownKey, "F5"},
    {"actMainID",
     QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Angi spiller som skal vises ved oppstart"), 12,
     "Oppdater", "AdvGlowButton1"},
    {"actOnlineStatus", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Oppdater online status for alle"),
     9, "Oppdater", "btnMainID"},
    {"actBF2S", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Vis mer statistikk på %1"), 6,
     "Informasjon", "btnMer"},
    {"actHistory", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Historikk: tallene over tid"), 16,
     "Informasjon", "btnHistory", QKeySequence::UnknownKey, "Ctrl+H"},
    {"actServers",
     QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Servere: alle servere og hvem som spiller der"), 17,
     "Informasjon", "btnServers", QKeySequence::UnknownKey, "Ctrl+L"},
    {"actWeek",
     QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Denne uken: hvem spilte mest de siste sju dagene"),
     18, "Informasjon", "btnWeek", QKeySequence::UnknownKey, "Ctrl+U"},
    {"actNews", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Nytt i siste versjon"), 11, "Informasjon",
     "btnNews"},
    {"actInfo", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Til informasjon"), 7, "Informasjon",
     "btnInfo"},
    {"actPlay", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Let's play..."), 14, "Let's play",
     "btnPlay"},
    {"actSetup",
     QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Oppsett: nettverk, online status og varsler"), 15,
     "Oppsett", "btnOppsett", QKeySequence::UnknownKey, "Ctrl+,"},
    {"actNewVersion", QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Last ned siste versjon"), 8,
     "Last ned", "btnLastNed"},
};

// The groups' captions, found by these names and shown translated.
[[maybe_unused]] const char* const kGroupCaptions[] = {
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Spiller"),
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Oppdater"),
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Informasjon"),
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Let's play"),
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Oppsett"),
    QT_TRANSLATE_NOOP("tallvik::TToolStrip", "Last ned")};

// Written with light colours only; TTheme::Css swaps them for their dark counterparts on a dark
// desktop. The glow="true" rule is what BlinkButton turns on and off.
const char kStripStyle[] =
    "#toolStrip { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #DAEAFD, "
    "stop:1 #88AEE4); border-bottom: 1px solid #6F93C8; }"
    "#toolStrip QLabel#caption { color: #1F3A68; font-size: 11px; }"
    "#toolStrip QToolButton { border: 1px solid transparent; border-radius: 3px; }"
    "#toolStrip QToolButton:hover, #toolStrip QToolButton[glow=\"true\"] {"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4CC, stop:1 #FFD36B);"
    " border: 1px solid #C99A2E; }"
    "#toolStrip QToolButton:pressed { background: #F2B84B; }"
    // Where the keyboard is: a frame a user can see.
    "#toolStrip QToolButton:focus { border: 1px dashed #1F3A68; }"
    "#toolStrip QFrame#separator { color: #7D9FD3; }";

} // namespace

QString TToolStrip::WithShortcut(const QString& hint, const QKeySequence& keys) {
    // NativeText writes the key the way the platform does. An action with no key gets its bare
    // hint.
    return keys.isEmpty() ? hint
                          : QString("%1 (%2)").arg(hint, keys.toString(QKeySequence::NativeText));
}

namespace {

QIcon ToolbarIcon(int picture) {
    // A picture that fails to load gives an empty icon, so the button is blank instead of failing.
    std::optional<QImage> image = LoadResourcePicture("TOOLBAR_" + std::to_string(picture), pkPng);
    return image ? QIcon(QPixmap::fromImage(*image)) : QIcon();
}

} // namespace

TToolStrip::TToolStrip(QWidget* window, const std::string& playerSiteHost) : QWidget(window) {
    setObjectName("toolStrip");
    setPalette(TGradientPanel::LightPalette()); // dark text on its light gradient
    setAttribute(Qt::WA_StyledBackground);
    // The colour choice is made once here, so a palette change after construction does not restyle
    // the strip.
    setStyleSheet(TTheme::Css(kStripStyle));
    setFixedHeight(68);
    for (const ActionSpec& spec : kActions) {
        // tr looks the hint up under the same context that QT_TRANSLATE_NOOP gave it in the table.
        QString hint = tr(spec.hint);
        if (std::string(spec.name) == "actBF2S") {
            hint = hint.arg(Latin1Text(playerSiteHost));
        }
        auto* action = new QAction(hint, window);
        action->setObjectName(spec.name);
        action->setIcon(ToolbarIcon(spec.picture));
        if (spec.keys != nullptr) {
            action->setShortcut(QKeySequence(spec.keys));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The tooltip names the key as it was set on the action, so the hint and the shortcut stay
        // in agreement.
        action->setToolTip(WithShortcut(hint, action->shortcut()));
        window->addAction(action); // its key works wherever the focus is in the window
        actions_.push_back(action);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (const ActionSpec& spec : kActions) {
        // Groups are found by their untranslated name; nullptr means this entry opens a new group.
        TToolGroup* group = ToolGroup(spec.group);
        if (group == nullptr) {
            // No separator goes before the first group, and one goes before each later group.
            if (!groups_.empty()) {
                auto* separator = new QFrame(this);
                separator->setObjectName("separator");
                separator->setFrameShape(QFrame::VLine);
                separator->setFrameShadow(QFrame::Plain);
                layout->addWidget(separator);
            }
            // Found by its Norwegian name, shown in the user's language.
            group = new TToolGroup(tr(spec.group), this);
            group->setProperty("key", QString(spec.group));
            group->setObjectName(QString("toolGroup") + spec.group);
            groups_.push_back(group);
            layout->addWidget(group);
        }
        // Action(spec.name) finds the action made in the first loop, because both loops walk the
        // same table.
        QToolButton* button = group->AddButton(Action(spec.name), spec.button);
        // The two buttons that blink are kept by object name for the timers' lambdas.
        if (std::string(spec.button) == "btnLastNed") {
            btnLastNed_ = button;
        } else if (std::string(spec.button) == "btnNews") {
            btnNews_ = button;
        }
    }
    // The stretch after the groups keeps them packed to the left.
    layout->addStretch(1);
    // Shown only once a version check has found a newer version.
    ToolGroup("Last ned")->hide();
    timerLastNed_.setInterval(3000);
    timerNyheter_.setInterval(3000);
    // The timers are only configured here. They run once started through TimerLastNed or
    // TimerNyheter.
    connect(&timerLastNed_, &QTimer::timeout, this, [this] { BlinkButton(btnLastNed_); });
    connect(&timerNyheter_, &QTimer::timeout, this, [this] { BlinkButton(btnNews_); });
}

// Linear search by object name; returns nullptr when no action has that name.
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
        if (group->property("key").toString() == caption) {
            return group;
        }
    }
    return nullptr;
}

void TToolStrip::ShowSaveOnExit(bool saveOnExit) {
    auto* button = findChild<QToolButton*>("btnNotSave");
    // While saving is on, the button shows picture 1 with the "do not save" hint; while it is off,
    // picture 2 with the "save" hint.
    button->setIcon(ToolbarIcon(saveOnExit ? 1 : 2));
    button->setToolTip(saveOnExit ? tr("IKKE lagre oppdatert statistikk ved avslutt")
                                  : tr("Lagre oppdatert statistikk ved avslutt"));
    ToolGroup("Spiller")->update();
}

void TToolStrip::BlinkButton(QToolButton* button) {
    // blinkPhase_ is shared by both buttons. Each call lights or darkens the given button from
    // that flag, then flips it once, whichever button was passed.
    button->setProperty("glow", !blinkPhase_);
    // Unpolishing and polishing again makes the style sheet re-read the dynamic property; without
    // this, a changed glow would not repaint with the matching rule.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
    blinkPhase_ = !blinkPhase_;
}

void TToolStrip::StopNewsBlinking() {
    timerNyheter_.stop();
    // When the button is lit, one more blink step is taken. That step also flips the shared phase.
    if (btnNews_->property("glow").toBool()) {
        BlinkButton(btnNews_);
    }
}

void TToolStrip::StopBlinking() {
    // Both timers stop, but a button lit at this moment keeps its glow, unlike after
    // StopNewsBlinking.
    timerLastNed_.stop();
    timerNyheter_.stop();
}

} // namespace tallvik
