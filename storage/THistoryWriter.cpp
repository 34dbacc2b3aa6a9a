#include "storage/THistoryWriter.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tallvik {

THistoryWriter::~THistoryWriter() {
    Stop();
}

void THistoryWriter::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true; // what is queued still runs
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void THistoryWriter::Add(std::function<void()> write) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) {
            return;
        }
        queue_.push_back(std::move(write));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    changed_.notify_all();
}

void THistoryWriter::Run() {
    // The writer gives way to the window and the engine: a pass should not wait on it for a
    // processor. (On Linux the priority is the calling thread's own.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and nothing left
        }
        std::function<void()> next = std::move(queue_.front());
        queue_.pop_front();
        writing_ = true;
        lock.unlock();
        next();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
        if (queue_.empty() && onWritten_) {
            std::function<void()> onWritten = onWritten_;
            lock.unlock();
            onWritten();
            lock.lock();
        }
    }
}

void THistoryWriter::SetOnWritten(std::function<void()> onWritten) {
    std::lock_guard<std::mutex> lock(mutex_);
    onWritten_ = std::move(onWritten);
}

void THistoryWriter::Flush() const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

} // namespace tallvik
