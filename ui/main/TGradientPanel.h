#pragma once

#include <QWidget>

namespace tallvik {

// A panel painted with the window's gradient from #DAEAFD to #88AEE4: top to bottom, or left
// to right.
class TGradientPanel : public QWidget {
    Q_OBJECT
public:
    explicit TGradientPanel(QWidget* parent = nullptr, Qt::Orientation direction = Qt::Vertical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation direction_;
};

} // namespace tallvik
