#pragma once

#include <QObject>

#include <string>

class QWidget;

namespace tallvik {

class TIniDocument;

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
    // The placement Players.ini keeps for the window (its Formstate section), applied when it
    // suits this screen; nothing without a document (a file that could not be read).
    static void ApplyPlacement(QWidget* window, const TIniDocument* document);
    // The window's placement written straight into the file, but never into one the start-up
    // could not read.
    static void StorePlacement(QWidget* window, bool fileRead, const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tallvik
