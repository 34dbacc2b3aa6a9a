#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <vector>

namespace tallvik {

// A request given up because the window closed while it ran: the action ends quietly.
class TRequestAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "request abandoned"; }
};

// Waits for a result computed off the window's thread without freezing the window: a local
// event loop repaints, runs the timers and animates the cursor, while the user's mouse and key
// input is held back and handed on, in order, once the result is there.
class TRequestWaiter : public QObject {
    Q_OBJECT
public:
    template <typename T> static T Wait(std::future<T> future) {
        if (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            TRequestWaiter waiter;
            // Between two rounds of events the thread waits on the result itself, a slice at a
            // time, so a result is taken the moment it is there.
            waiter.Run([&future] {
                return future.wait_for(std::chrono::milliseconds(kSliceMs)) ==
                       std::future_status::ready;
            });
        }
        return future.get();
    }
    static constexpr int kSliceMs = 2;
    // True while some wait is in progress (a window closing then cancels the request).
    static bool Waiting() { return depth_ > 0; }
    // The window is closing: what the user did meanwhile is dropped, not handed on, so nothing
    // acts on the list after its exit save. Holds until the outermost wait has ended.
    static void DropHeldInput() { dropping_ = depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TRequestWaiter() = default;
    template <typename Ready> void Run(Ready ready) {
        Begin();
        while (!ready()) {
            Step();
        }
        End();
    }
    void Begin();
    void Step();
    void End();

    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> held_;
    static inline int depth_ = 0;
    static inline bool dropping_ = false;
};

} // namespace tallvik
