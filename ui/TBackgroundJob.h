#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

namespace tallvik {

// Work the window does not wait for: it runs on a thread of its own while every click and key
// goes on as usual, and what it found is applied on the window's thread when it ends. One job
// at a time.
class TBackgroundJob : public QObject {
    Q_OBJECT
public:
    explicit TBackgroundJob(QObject* parent = nullptr);
    // Stops the job (Cancel) and waits for its thread; the owner cancels its requests first.
    ~TBackgroundJob() override;

    // The work returns what to do with its result on the window's thread. False (nothing
    // started) while another job runs.
    bool Start(std::function<std::function<void()>()> work);
    bool Busy() const { return busy_; }
    // Asks the work to stop at its next step (work reads Cancelled between its requests); what
    // it returns is then not applied.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    // Cancels and waits for the thread to end.
    void Stop();

signals:
    // The job's result was applied on the window's thread.
    void Finished();

private:
    std::thread thread_;
    std::atomic<bool> cancelled_{false};
    bool busy_ = false;
};

} // namespace tallvik
