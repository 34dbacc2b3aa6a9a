#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace tallvik {

// The program's colours on a light desktop and their dark variant on a dark one: the panels'
// gradient, the grid, the tool bar, the tabs and every coloured text. Dark when the desktop's
// palette is (its window colour is dark); the trend marks and the rank pictures keep their own
// colours, which read on both.
class TTheme {
public:
    static bool Dark();
    // The panels' gradient, top (or left) and bottom (or right).
    static QColor PanelStart();
    static QColor PanelEnd();
    // The palette of everything on the program's panels: dark text on the light gradient, or
    // light text on the dark one.
    static QPalette PanelPalette();
    // A text colour chosen for the light panels, as it reads on the panels in use (on a dark
    // one: the same hue, light).
    static QColor Ink(const QColor& onLight);
    // A style sheet written with the light colours, in the colours in use.
    static QString Css(const QString& light);
    // The grid's rows, its background and lines, and its header.
    static QColor RowColour(unsigned lightRgb);
    static QColor GridBackground();
    static QColor HeaderBackground();
    static QColor HeaderLine();
};

} // namespace tallvik
