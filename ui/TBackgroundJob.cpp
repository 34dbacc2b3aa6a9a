#include "ui/TBackgroundJob.h"

#include <QMetaObject>

#include <exception>

namespace tallvik {

TBackgroundJob::TBackgroundJob(QObject* parent) : QObject(parent) {}

TBackgroundJob::~TBackgroundJob() {
    Stop();
}

void TBackgroundJob::Stop() {
    cancelled_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool TBackgroundJob::Start(std::function<std::function<void()>()> work) {
    if (busy_) {
        return false;
    }
    if (thread_.joinable()) {
        thread_.join(); // the last one has ended already: its result was applied
    }
    busy_ = true;
    cancelled_ = false;
    thread_ = std::thread([this, work = std::move(work)] {
        std::function<void()> apply;
        try {
            apply = work();
        } catch (const std::exception&) {
            // A background check keeps quiet about its failures, as the online check does.
        }
        // Queued to the window's thread; dropped with this object when the window has gone.
        QMetaObject::invokeMethod(
            this,
            [this, apply = std::move(apply)] {
                busy_ = false;
                if (apply && !cancelled_) {
                    apply();
                }
                emit Finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

} // namespace tallvik
