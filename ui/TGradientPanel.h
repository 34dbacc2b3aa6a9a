#pragma once

#include <QPalette>
#include <QWidget>

class QPainter;

namespace tallvik {

// A panel painted with the window's gradient (from #DAEAFD to #88AEE4, or its dark variant on a
// dark desktop): top to bottom, or left to right.
class TGradientPanel : public QWidget {
    Q_OBJECT
public:
    // The palette of everything on the program's gradients: dark text on the light one, light
    // text on the dark variant a dark desktop gets (TTheme).
    static QPalette LightPalette();
    // The size a layout gives it where there is room.
    void SetSizeHint(const QSize& hint) { hint_ = hint; }
    QSize sizeHint() const override { return hint_.isValid() ? hint_ : QWidget::sizeHint(); }
    // Paints the gradient over a rectangle (the dialogs with the window's background use it).
    static void Paint(QPainter& painter, const QRect& rect,
                      Qt::Orientation direction = Qt::Vertical);

    explicit TGradientPanel(QWidget* parent = nullptr, Qt::Orientation direction = Qt::Vertical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize hint_;
    Qt::Orientation direction_;
};

} // namespace tallvik
