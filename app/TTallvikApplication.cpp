#include "app/TTallvikApplication.h"

#include "ui/TRequestWaiter.h"
#include "ui/TTallvikStyle.h"
#include "ui/dialogs/ErrorReporting.h"

#include <QFont>
#include <stdexcept>

namespace tallvik {

TTallvikApplication::TTallvikApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Tallvik");
    // No display name: desktops would append it to the caption, which is the program's own
    // text exactly ("Tallvik - Ver. 1.0").
    TTallvikStyle::InstallFontSubstitutes();
    QFont font("MS Sans Serif");
    font.setPointSize(8);
    setFont(font);
}

bool TTallvikApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TRequestAbandoned&) {
        // The window closed during a request; it closes as usual.
    } catch (const std::exception& e) {
        ReportError(e);
    } catch (...) {
        ReportError(std::runtime_error("Ukjent feil"));
    }
    return false;
}

} // namespace tallvik
