/*
 * Paints a two-stop linear gradient across the whole widget, either vertically or horizontally.
 */
#include "ui/main/TGradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace tallvik {

TGradientPanel::TGradientPanel(QWidget* parent, Qt::Orientation direction)
    : QWidget(parent), direction_(direction) {}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The end point sets the axis. For a horizontal panel 300 wide it is (300,0), and for a
    // vertical panel 420 high it is (0,420).
    QLinearGradient g(0, 0, direction_ == Qt::Horizontal ? width() : 0,
                      direction_ == Qt::Vertical ? height() : 0);
    g.setColorAt(0, QColor(0xDA, 0xEA, 0xFD));
    g.setColorAt(1, QColor(0x88, 0xAE, 0xE4));
    p.fillRect(rect(), g);
}

} // namespace tallvik
