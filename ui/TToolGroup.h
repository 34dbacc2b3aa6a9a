#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace tallvik {

// One small tool bar of the strip: 40 x 40 buttons with 24 x 24 pictures in a row and the
// caption below them. It is as wide as its visible buttons.
class TToolGroup : public QWidget {
    Q_OBJECT
public:
    TToolGroup(const QString& caption, QWidget* parent = nullptr);
    QToolButton* AddButton(QAction* action, const QString& objectName);
    QString Caption() const;
    int VisibleButtons() const;

private:
    QHBoxLayout* buttons_;
    QLabel* caption_;
};

} // namespace tallvik
