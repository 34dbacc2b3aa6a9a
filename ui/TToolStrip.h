#pragma once

#include <QKeySequence>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QToolButton;

namespace tallvik {

class TToolGroup;

// The strip of captioned tool bars above the panels: the window's actions with their pictures
// and hints, the exit-save toggle's two looks, and the blinking of "Last ned" and the news
// button.
class TToolStrip : public QWidget {
    Q_OBJECT
public:
    // "Oppdater alle (F5)": a tooltip that tells the action's key.
    static QString WithShortcut(const QString& hint, const QKeySequence& keys);
    // The actions are owned by the window, so its shortcuts and menus can use them too.
    TToolStrip(QWidget* window, const std::string& playerSiteHost);

    QAction* Action(const QString& name) const;
    TToolGroup* ToolGroup(const QString& caption) const;

    // The exit-save toggle shows what its next press does.
    void ShowSaveOnExit(bool saveOnExit);

    // The blink timers' step: the button glows, then not, by turns.
    void BlinkButton(QToolButton* button);
    bool BlinkPhase() const { return blinkPhase_; }
    QTimer& TimerLastNed() { return timerLastNed_; }
    QTimer& TimerNyheter() { return timerNyheter_; }
    QToolButton* DownloadButton() const { return btnLastNed_; }
    QToolButton* NewsButton() const { return btnNews_; }
    // The news button stops blinking for the rest of the run, and does not stay lit.
    void StopNewsBlinking();
    void StopBlinking();

private:
    std::vector<QAction*> actions_;
    std::vector<TToolGroup*> groups_;
    QToolButton* btnLastNed_ = nullptr;
    QToolButton* btnNews_ = nullptr;
    bool blinkPhase_ = false;
    QTimer timerLastNed_;
    QTimer timerNyheter_;
};

} // namespace tallvik
