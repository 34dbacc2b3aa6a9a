#pragma once

#include <QApplication>

namespace tallvik {

// The application: every error that leaves an event handler ends here and is shown in the
// error report, and the program carries on (an exception never unwinds through Qt's loop).
class TTallvikApplication : public QApplication {
    Q_OBJECT
public:
    TTallvikApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tallvik
