#pragma once

#include <QObject>

class QWidget;

namespace tallvik {

// Every window and dialog of the program opens inside its screen's free area (a small screen,
// or a large scale factor: 900 x 640 at scale 2 is 1800 x 1280 device pixels): made smaller
// where it may be, and moved inside. Installed once for the application by the main window.
class TScreenFit : public QObject {
    Q_OBJECT
public:
    // Watches every window of the application from now on (once; later calls do nothing).
    static void Install();
    // The window's frame inside its screen's available area, now.
    static void Fit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tallvik
