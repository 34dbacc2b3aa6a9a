/*
 * Empties the termination-signal pipe whenever it turns readable, then emits EndRequested once
 * from this object's thread.
 */
#include "ui/TSignalWatch.h"

#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <unistd.h>

namespace tallvik {

TSignalWatch::TSignalWatch(QObject* parent) : QObject(parent) {
    int pipe = platform::TerminationSignalPipe();
    // Without a pipe no notifier is made, so Watching() reports false.
    if (pipe < 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipe, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this, pipe] {
        unsigned char bytes[64];
        // Reads until read returns zero or an error, so signals already queued give one
        // EndRequested.
        while (read(pipe, bytes, sizeof bytes) > 0) {
        }
        emit EndRequested();
    });
}

} // namespace tallvik
