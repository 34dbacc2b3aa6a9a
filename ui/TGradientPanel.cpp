/*
 * Fills a panel with a two-stop linear gradient between TTheme's panel colours, and the static
 * Paint lets other widgets paint the same gradient.
 */
#include "ui/TGradientPanel.h"

#include "ui/TTheme.h"

#include <QLinearGradient>
#include <QPainter>

namespace tallvik {

TGradientPanel::TGradientPanel(QWidget* parent, Qt::Orientation direction)
    : QWidget(parent), direction_(direction) {
    setPalette(LightPalette());
}

QPalette TGradientPanel::LightPalette() {
    return TTheme::PanelPalette();
}

void TGradientPanel::Paint(QPainter& painter, const QRect& rect, Qt::Orientation direction) {
    // Horizontal runs the gradient along the top edge, otherwise down the left edge, from the
    // start colour at the top-left corner.
    QLinearGradient g(rect.topLeft(),
                      direction == Qt::Horizontal ? rect.topRight() : rect.bottomLeft());
    g.setColorAt(0, TTheme::PanelStart());
    g.setColorAt(1, TTheme::PanelEnd());
    painter.fillRect(rect, g);
}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, rect(), direction_);
}

} // namespace tallvik
