#pragma once

#include <QWidget>

class QPainter;

namespace tallvik {

// A panel painted with the window's gradient from #DAEAFD to #88AEE4: top to bottom, or left
// to right.
class TGradientPanel : public QWidget {
    Q_OBJECT
public:
    // Paints the gradient over a rectangle (the dialogs with the window's background use it).
    static void Paint(QPainter& painter, const QRect& rect,
                      Qt::Orientation direction = Qt::Vertical);

    explicit TGradientPanel(QWidget* parent = nullptr, Qt::Orientation direction = Qt::Vertical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation direction_;
};

} // namespace tallvik
