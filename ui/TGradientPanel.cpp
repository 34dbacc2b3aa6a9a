#include "ui/TGradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace tallvik {

TGradientPanel::TGradientPanel(QWidget* parent, Qt::Orientation direction)
    : QWidget(parent), direction_(direction) {
    setPalette(LightPalette());
}

QPalette TGradientPanel::LightPalette() {
    // On the program's own light blue, text is dark whatever the desktop's palette: a dark
    // desktop would otherwise write pale text on it.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xDA, 0xEA, 0xFD));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF6, 0xFE));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
    p.setColor(QPalette::Button, QColor(0xE8, 0xF0, 0xFB));
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xF0, 0xF4, 0xFA));
    p.setColor(QPalette::Mid, QColor(0xB8, 0xC8, 0xE0));
    p.setColor(QPalette::Dark, QColor(0x78, 0x90, 0xB0));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x5F, 0xB3));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return p;
}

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
