#pragma once

#include <QProxyStyle>

namespace tallvik {

// The program's look on top of the platform's style: tooltips appear at once, as the hover
// hints need, and the fonts the windows were designed with (MS Sans Serif, Tahoma, Arial,
// Times New Roman) resolve to metric-compatible free ones (Liberation, then DejaVu).
class TTallvikStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;

    // Puts the style over the application's, once; safe to call again.
    static void Install();
    // The font substitutes alone; safe to call again.
    static void InstallFontSubstitutes();
};

} // namespace tallvik
