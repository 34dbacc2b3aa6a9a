/*
 * Picks each colour by whether the application's palette is dark, reading the palette on every
 * call, so the answers follow a palette change made after start. Fixed light and dark pairs give
 * the panels, grid and header. Ink lifts any light-panel text colour through its HSL lightness.
 * Css rewrites a light style sheet by replacing the known light hex codes as text.
 */
#include "ui/TTheme.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace tallvik {

namespace {

// The light colours of the style sheets and their dark counterparts.
const std::pair<const char*, const char*> kDarkColours[] = {
    {"#DAEAFD", "#2A3A50"}, {"#88AEE4", "#141C27"}, {"#6F93C8", "#3D5577"}, {"#1F3A68", "#A9C4EE"},
    {"#7D9FD3", "#4A6488"}, {"#B8CDEB", "#2E3D50"}, {"#FFF8D3", "#4A5D7A"}, {"#F7DA7C", "#2F3E55"},
    {"#FFF4CC", "#4A5D7A"}, {"#FFD36B", "#3A4A63"}, {"#F2B84B", "#5A6F90"}, {"#3A4A66", "#B8C6DA"},
    {"#2F5FB3", "#7FA6EE"},
};

} // namespace

bool TTheme::Dark() {
    // Lightness runs from 0 to 255, so a window colour of lightness 127 counts as dark and one of
    // 128 as light.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor TTheme::PanelStart() {
    return Dark() ? QColor(0x2A, 0x3A, 0x50) : QColor(0xDA, 0xEA, 0xFD);
}

QColor TTheme::PanelEnd() {
    return Dark() ? QColor(0x14, 0x1C, 0x27) : QColor(0x88, 0xAE, 0xE4);
}

QPalette TTheme::PanelPalette() {
    // Starts from a default palette, so roles not set here keep Qt's defaults. Each set call picks
    // its light or dark value from the flag read once above.
    QPalette p;
    bool dark = Dark();
    auto set = [&p, dark](QPalette::ColorRole role, QColor light, QColor onDark) {
        p.setColor(role, dark ? onDark : light);
    };
    set(QPalette::Window, QColor(0xDA, 0xEA, 0xFD), QColor(0x1F, 0x2A, 0x38));
    set(QPalette::WindowText, Qt::black, QColor(0xE6, 0xED, 0xF7));
    set(QPalette::Base, Qt::white, QColor(0x17, 0x20, 0x2B));
    set(QPalette::AlternateBase, QColor(0xF0, 0xF6, 0xFE), QColor(0x1D, 0x28, 0x35));
    set(QPalette::Text, Qt::black, QColor(0xE6, 0xED, 0xF7));
    set(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70), QColor(0x8A, 0x96, 0xA6));
    set(QPalette::Button, QColor(0xE8, 0xF0, 0xFB), QColor(0x2A, 0x37, 0x47));
    set(QPalette::ButtonText, Qt::black, QColor(0xE6, 0xED, 0xF7));
    set(QPalette::BrightText, Qt::white, Qt::white);
    set(QPalette::Light, Qt::white, QColor(0x3A, 0x4A, 0x5E));
    set(QPalette::Midlight, QColor(0xF0, 0xF4, 0xFA), QColor(0x30, 0x3F, 0x52));
    set(QPalette::Mid, QColor(0xB8, 0xC8, 0xE0), QColor(0x26, 0x33, 0x44));
    set(QPalette::Dark, QColor(0x78, 0x90, 0xB0), QColor(0x10, 0x16, 0x1E));
    set(QPalette::Shadow, QColor(0x40, 0x40, 0x40), Qt::black);
    set(QPalette::Highlight, QColor(0x2F, 0x5F, 0xB3), QColor(0x3D, 0x6D, 0xC4));
    set(QPalette::HighlightedText, Qt::white, Qt::white);
    set(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC), QColor(0x2A, 0x37, 0x47));
    set(QPalette::ToolTipText, Qt::black, QColor(0xE6, 0xED, 0xF7));
    set(QPalette::Link, QColor(0x00, 0x00, 0xFF), QColor(0x8F, 0xB8, 0xFF));
    // Only these three text roles get their own disabled colour. Other roles keep the value that
    // setColor(role, colour) gave to all colour groups.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role,
                   dark ? QColor(0x7A, 0x86, 0x96) : QColor(0x80, 0x80, 0x80));
    }
    return p;
}

QColor TTheme::Ink(const QColor& onLight) {
    if (!Dark()) {
        return onLight;
    }
    // The same hue, light enough to read on the dark panels.
    float h = 0, s = 0, l = 0, a = 1;
    onLight.getHslF(&h, &s, &l, &a);
    // Near-grey colours (saturation under 0.05) get a fixed lightness of 0.92. Others get 1 - 0.6
    // * l, but never below 0.78: l = 0.2 gives 0.88, while l = 0.5 gives 0.7, raised to 0.78.
    // Saturation is capped at 0.85.
    float light = s < 0.05f ? 0.92f : std::max(0.78f, 1.0f - l * 0.6f);
    return QColor::fromHslF(h, std::min(s, 0.85f), light, a);
}

QString TTheme::Css(const QString& light) {
    if (!Dark()) {
        return light;
    }
    QString dark = light;
    // Replacements run in table order over the whole text, ignoring case. A dark value that equals
    // a later light key would be rewritten a second time, so any pair added to the table must keep
    // clear of that.
    for (const auto& [from, to] : kDarkColours) {
        dark.replace(QString(from), QString(to), Qt::CaseInsensitive);
    }
    return dark;
}

QColor TTheme::RowColour(unsigned lightRgb) {
    if (!Dark()) {
        // Splits the 0xRRGGBB value into bytes: 0xFFE9A4 gives red 0xFF, green 0xE9 and blue 0xA4.
        return QColor((lightRgb >> 16) & 0xFF, (lightRgb >> 8) & 0xFF, lightRgb & 0xFF);
    }
    // Dark mode knows only the two light values below. Every other row colour falls to the one
    // default dark row, so distinct light colours merge.
    switch (lightRgb) {
    case 0xFFE9A4: // the chosen row
        return QColor(0x5B, 0x4A, 0x1A);
    case 0xDAEAFD: // odd rows
        return QColor(0x22, 0x30, 0x3F);
    default:
        return QColor(0x1A, 0x24, 0x30);
    }
}

QColor TTheme::GridBackground() {
    return Dark() ? QColor(0x14, 0x1C, 0x27) : QColor(0x88, 0xAE, 0xE4);
}

QColor TTheme::HeaderBackground() {
    return Dark() ? QColor(0x2F, 0x4A, 0x70) : QColor(0x75, 0xA6, 0xF1);
}

QColor TTheme::HeaderLine() {
    return Dark() ? QColor(0x3D, 0x55, 0x77) : QColor(0x4E, 0x7C, 0xC4);
}

} // namespace tallvik
