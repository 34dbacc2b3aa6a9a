#pragma once

#include "presentation/TNoticeBoard.h"

#include <QFrame>

#include <string>

class QLabel;
class QPushButton;
class QToolButton;

namespace tallvik {

// The bar above the grid that says what went wrong in the world (no network, the service's
// error, a player it does not know) or what the program waits for, without stopping anything:
// the notice's text, "Prøv igjen" where trying again can help, the list of every message when
// there are more, and a button to close it. It lies over the bottom of the details panel, so
// its coming and going never moves the grid under the pointer.
class TMessageBar : public QFrame {
    Q_OBJECT
public:
    explicit TMessageBar(QWidget* parent = nullptr);

    // Shows the board's notice, or hides the bar when the board says nothing.
    void Show(const TNoticeBoard& board);
    // Lies over the bottom edge of the anchor (a sibling, the details panel), as wide as it.
    void FloatOver(QWidget* anchor);
    // The key of the notice shown; empty when hidden.
    const std::string& ShownKey() const { return key_; }
    QString Text() const;

signals:
    void RetryClicked(const QString& key);
    void CloseClicked();
    // A message chosen from the list of every message.
    void NoticeChosen(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    QWidget* anchor_ = nullptr;
    QToolButton* more_;
    QLabel* icon_;
    QLabel* text_;
    QPushButton* retry_;
    QToolButton* close_;
    std::string key_;
};

} // namespace tallvik
