/*
 * Runs the local event loop behind TRequestWaiter::Wait. Begin installs an application-wide filter
 * that stores user input as clones, and Step processes every other event. End removes the filter
 * and reposts the stored input in arrival order, unless the window is closing.
 */
#include "ui/TRequestWaiter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QInputEvent>
#include <QThread>
#include <QTimer>

namespace tallvik {

namespace {

// Only these event types are held back; every other event passes through.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

void TRequestWaiter::Begin() {
    ++depth_;
    QCoreApplication::instance()->installEventFilter(this);
}

void TRequestWaiter::Step() {
    // Everything but the held-back input runs: paints, timers, the cursor's animation.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // This line also runs deleteLater requests, which processEvents alone leaves pending inside a
    // nested loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TRequestWaiter::End() {
    QCoreApplication::instance()->removeEventFilter(this);
    --depth_;
    // A clone whose receiver is gone, or any clone while dropping, is not posted; clear() then
    // destroys it.
    for (Held& held : held_) {
        if (held.receiver && !dropping_) {
            QCoreApplication::postEvent(held.receiver, held.event.release());
        }
    }
    held_.clear();
    // Only the outermost wait clears dropping_, so the request also covers every wait still open
    // around it.
    if (depth_ == 0) {
        dropping_ = false;
    }
}

bool TRequestWaiter::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event->type())) {
        // Only QInputEvents are cloned; returning true swallows the original until End reposts the
        // copy.
        if (auto* input = dynamic_cast<QInputEvent*>(event)) {
            held_.push_back({watched, std::unique_ptr<QEvent>(input->clone())});
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tallvik
