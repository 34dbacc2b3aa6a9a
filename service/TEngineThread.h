#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace tallvik {

// One worker thread that runs submitted tasks in order. The PHP engine is the non-thread-safe
// build and keeps its state for the whole process, so it is started, used and stopped on one
// such thread; the window's thread only waits for results.
class TEngineThread {
public:
    TEngineThread();
    ~TEngineThread(); // runs the tasks already submitted, then joins
    TEngineThread(const TEngineThread&) = delete;
    TEngineThread& operator=(const TEngineThread&) = delete;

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

    bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Post(std::function<void()> task);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tallvik
