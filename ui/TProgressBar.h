#pragma once

#include <QWidget>

namespace tallvik {

// The passes' progress bar, 0 to 100. A new value asks for a repaint and returns at once, so a
// pass over many quick players is not slowed down by painting every step.
class TProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    int value() const { return value_; }
    void setValue(int value);

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = -1; // nothing shown yet
};

} // namespace tallvik
