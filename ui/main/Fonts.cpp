/*
 * Maps the old Windows font families to free fonts so the fixed layouts keep their metrics, in the
 * order each list gives.
 */
#include "ui/main/Fonts.h"

#include <QFont>
#include <QStringList>

namespace tallvik {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

} // namespace tallvik
