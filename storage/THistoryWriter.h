#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tallvik {

// The history's own thread: writes handed over run there one after another, in the order
// given, at a priority below the window's and the engine's, so a refresh pass never waits for
// the disk. Whoever reads the history first waits (Flush) for what was handed over.
class THistoryWriter {
public:
    THistoryWriter() = default;
    // Runs what is still queued, then stops.
    ~THistoryWriter();
    THistoryWriter(const THistoryWriter&) = delete;
    THistoryWriter& operator=(const THistoryWriter&) = delete;

    void Add(std::function<void()> write);
    // Returns once everything handed over so far has run.
    void Flush() const;
    // Called on the writer's thread each time it has run everything handed over.
    void SetOnWritten(std::function<void()> onWritten);
    // Runs the rest of the queue and ends the thread (the history is closing).
    void Stop();

private:
    void Run();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
    std::function<void()> onWritten_;
};

} // namespace tallvik
