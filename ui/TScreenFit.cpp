/*
 * Keeps top-level windows and dialogs inside their screen's available area, and reads and writes a
 * window's stored placement. An application-wide event filter fits each window when it is shown,
 * and again after the event loop has run, once the desktop's frame is known. Fit first shrinks the
 * client size to the area minus the frame, never below the minimum size, and then moves the frame
 * inside the area. ApplyPlacement and StorePlacement convert between Qt's left/top/width/height
 * and TRectangle's left/top/right/bottom.
 */
#include "ui/TScreenFit.h"

#include "storage/TWindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tallvik {

void TScreenFit::Install() {
    // The function-local pointer makes installation happen once. The filter is parented to qApp,
    // so the application owns it. Before qApp exists the call does nothing, and a later call
    // installs the filter.
    static TScreenFit* fit = nullptr;
    if (fit == nullptr && qApp != nullptr) {
        fit = new TScreenFit(qApp);
        qApp->installEventFilter(fit);
    }
}

void TScreenFit::Fit(QWidget* window) {
    QScreen* screen =
        window->screen() != nullptr ? window->screen() : QApplication::primaryScreen();
    // A maximized, minimized or full-screen window is left as the window system placed it.
    if (screen == nullptr || window->isMaximized() || window->isMinimized() ||
        window->isFullScreen()) {
        return;
    }
    QRect free = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    QRect inside = window->geometry();
    // Example: free area 1280 x 800, frame adds 8 x 30, client 1800 x 1280. Then width = min(1800,
    // 1272) = 1272 and height = min(1280, 770) = 770, each raised to the minimum size if that is
    // larger.
    int frameWidth = frame.width() - inside.width();
    int frameHeight = frame.height() - inside.height();
    int width =
        std::max(window->minimumWidth(), std::min(inside.width(), free.width() - frameWidth));
    int height =
        std::max(window->minimumHeight(), std::min(inside.height(), free.height() - frameHeight));
    if (width != inside.width() || height != inside.height()) {
        window->resize(width, height);
    }
    // The frame is read again, because the resize changed it.
    frame = window->frameGeometry();
    // Keeps the frame's left edge between free.left() and the last position where the whole frame
    // still fits. When the frame is wider than the area, the std::max keeps clamp's upper bound at
    // or above its lower bound, and the frame sits at the area's left edge.
    int x =
        std::clamp(frame.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
    int y =
        std::clamp(frame.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) {
        window->move(x, y);
    }
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The Show event of every widget passes through here, but only top-level plain windows and
    // dialogs are fitted; tool windows, popups and child widgets are not.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
            Fit(widget);
            // Once shown, the frame the desktop puts round it is known: the whole of it fits.
            QTimer::singleShot(0, widget, [widget] { Fit(widget); });
        }
    }
    // The event is never consumed; the window still receives it.
    return QObject::eventFilter(watched, event);
}

void TScreenFit::ApplyPlacement(QWidget* window, const TIniDocument* document) {
    if (document == nullptr) {
        return;
    }
    QRect now = window->geometry();
    // TRectangle's right and bottom are left + width and top + height. Example: a window at 10, 20
    // of size 900 x 640 becomes 10, 20, 910, 660.
    TRectangle current{now.left(), now.top(), now.left() + now.width(), now.top() + now.height()};
    std::optional<TWindowPlacement::Decision> decision =
        TWindowPlacement::Decide(*document, window->logicalDpiY(), current);
    if (!decision) {
        return;
    }
    if (decision->rect) {
        const TRectangle& r = *decision->rect;
        // Converts back, so a rectangle read here and stored again keeps its size.
        window->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    if (decision->show == TWindowPlacement::Show::Minimized) {
        // The state flag is added to the existing ones rather than replacing them.
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    } else if (decision->show == TWindowPlacement::Show::Maximized) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
}

void TScreenFit::StorePlacement(QWidget* window, bool fileRead, const std::string& path) {
    // A file the start-up could not read is left alone, placement included.
    if (!fileRead) {
        return;
    }
    TWindowPlacement placement;
    // Minimized maps to 2, maximized to 3, and anything else to 1.
    placement.ShowCmd = window->isMinimized() ? 2 : window->isMaximized() ? 3 : 1;
    // Uses the restored geometry of a maximized or minimized window when Qt has one, otherwise the
    // current one.
    QRect normal =
        window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
    placement.NormalPos = {normal.left(), normal.top(), normal.left() + normal.width(),
                           normal.top() + normal.height()};
    placement.PixelsPerInch = window->logicalDpiY();
    QColor colour = window->palette().color(QPalette::Window);
    // The window colour is packed with red in the low byte and blue in the high one. Example: red
    // 0x10, green 0x20, blue 0x30 gives 0x302010.
    placement.Color = colour.blue() << 16 | colour.green() << 8 | colour.red();
    placement.StoreToFile(path);
}

} // namespace tallvik
