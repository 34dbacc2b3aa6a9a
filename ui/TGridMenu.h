#pragma once

#include <QMenu>

namespace tallvik {

// The grid's context menu, painted in the window's colours: a left-to-right gradient, the
// item under the pointer in bold, separators as two fine lines, a shortcut in parentheses on
// the right.
class TGridMenu : public QMenu {
    Q_OBJECT
public:
    explicit TGridMenu(const QString& title = QString(), QWidget* parent = nullptr);
    TGridMenu* AddSubMenu(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallvik
