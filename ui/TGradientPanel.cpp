#include "ui/TGradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace tallvik {

TGradientPanel::TGradientPanel(QWidget* parent, Qt::Orientation direction)
    : QWidget(parent), direction_(direction) {}

void TGradientPanel::Paint(QPainter& painter, const QRect& rect, Qt::Orientation direction) {
    QLinearGradient g(rect.topLeft(),
                      direction == Qt::Horizontal ? rect.topRight() : rect.bottomLeft());
    g.setColorAt(0, QColor(0xDA, 0xEA, 0xFD));
    g.setColorAt(1, QColor(0x88, 0xAE, 0xE4));
    painter.fillRect(rect, g);
}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect(), direction_);
}

} // namespace tallvik
