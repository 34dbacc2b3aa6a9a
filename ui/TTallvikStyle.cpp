/*
 * A proxy over the platform's style that shows tooltips with no wake-up delay, installed over the
 * application's style at most once, plus substitute fonts for the fonts the windows name.
 */
#include "ui/TTallvikStyle.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace tallvik {

int TTallvikStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // Delay 0 shows a tooltip as soon as the pointer rests; every other hint goes to the wrapped
    // style unchanged.
    if (hint == SH_ToolTip_WakeUpDelay) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TTallvikStyle::Install() {
    // The type check stops a second Install from wrapping the proxy in another proxy. The new
    // proxy is built from the current style's name, so it wraps that same base.
    if (dynamic_cast<TTallvikStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new TTallvikStyle(QApplication::style()->name()));
    }
}

void TTallvikStyle::InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

} // namespace tallvik
