/*
 * Runs posted tasks one at a time, in the order posted, on a single thread. thread_ is declared
 * last, so the queue, the mutex and the flag exist before the thread starts Loop.
 */
#include "platform/TWorkerThread.h"

namespace tallvik::platform {

TWorkerThread::TWorkerThread() : thread_([this] { Loop(); }) {}

TWorkerThread::~TWorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TWorkerThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void TWorkerThread::Loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // The queue can only be empty here once stopping, so tasks queued before destruction
            // still run first.
            if (tasks_.empty()) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

} // namespace tallvik::platform
