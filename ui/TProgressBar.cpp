#include "ui/TProgressBar.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tallvik {

TProgressBar::TProgressBar(QWidget* parent) : QWidget(parent) {}

void TProgressBar::setValue(int value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    update();
    emit valueChanged(value);
}

void TProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect frame = rect().adjusted(0, 0, -1, -1);
    p.fillRect(frame, QColor(0xF0, 0xF6, 0xFE));
    int filled = (width() - 2) * std::clamp(value_, 0, 100) / 100;
    QRect bar(1, 1, filled, height() - 2);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, QColor(0x9F, 0xD8, 0x8C));
    g.setColorAt(1, QColor(0x2E, 0xA0, 0x44));
    p.fillRect(bar, g);
    p.setPen(QColor(0x6F, 0x93, 0xC8));
    p.drawRect(frame);
}

} // namespace tallvik
