#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace tallvik::platform {

// One worker thread that runs submitted tasks in order, so the window's thread only waits for
// results. The PHP engine (the non-thread-safe build, with state for the whole process) is
// started, used and stopped on one; the window's HTTP client runs its fetches on another.
class TWorkerThread {
public:
    TWorkerThread();
    ~TWorkerThread(); // runs the tasks already submitted, then joins
    TWorkerThread(const TWorkerThread&) = delete;
    TWorkerThread& operator=(const TWorkerThread&) = delete;

    // Runs task on the thread; its result or exception arrives through the future.
    template <typename F> auto Submit(F task) -> std::future<std::invoke_result_t<F>> {
        using R = std::invoke_result_t<F>;
        auto packaged = std::make_shared<std::packaged_task<R()>>(std::move(task));
        std::future<R> result = packaged->get_future();
        Post([packaged] { (*packaged)(); });
        return result;
    }
    // Runs task on the thread and waits for it.
    template <typename F> auto Invoke(F task) { return Submit(std::move(task)).get(); }

private:
    void Post(std::function<void()> task);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tallvik::platform
