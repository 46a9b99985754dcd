#include "platform/net/RepeatingTimer.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/core/Log.h"

namespace Platform::Net {

namespace {

class ThreadedRepeatingTimer final : public RepeatingTimer {
public:
    ~ThreadedRepeatingTimer() override { Stop(); }

    void Start(int periodMs, std::function<void()> action) override {
        Stop();
        auto run = std::make_shared<Run>();
        std::lock_guard lock(mutex_);
        run_ = run;
        thread_ = std::thread([run, period = std::chrono::milliseconds(periodMs < 1 ? 1 : periodMs),
                               action = std::move(action)] { Loop(*run, period, action); });
    }

    void Stop() override {
        std::thread thread;
        std::shared_ptr<Run> run;
        {
            std::lock_guard lock(mutex_);
            run = std::move(run_);
            thread = std::move(thread_);
        }
        if (!run) return;
        {
            std::lock_guard lock(run->mutex);
            run->stop = true;
        }
        run->cv.notify_all();
        if (!thread.joinable()) return;
        // From inside the action: the thread owns its state and ends after the running call.
        if (thread.get_id() == std::this_thread::get_id()) thread.detach();
        else thread.join();
    }

    bool IsRunning() const override {
        std::lock_guard lock(mutex_);
        return run_ != nullptr;
    }

private:
    // One run of the thread; shared with it, so a thread detached by a Stop from its own action
    // never touches the timer object again.
    struct Run {
        std::mutex mutex;
        std::condition_variable cv;
        bool stop = false;
    };

    static void Loop(Run& run, std::chrono::milliseconds period, const std::function<void()>& action) {
        auto next = std::chrono::steady_clock::now() + period;
        std::unique_lock lock(run.mutex);
        for (;;) {
            if (run.cv.wait_until(lock, next, [&] { return run.stop; })) return;
            lock.unlock();
            try {
                action();
            } catch (const std::exception& e) {
                Log::Error(std::string("Repeating timer action failed: ") + e.what());
            } catch (...) {
                Log::Error("Repeating timer action failed");
            }
            lock.lock();
            // A late tick does not bring a burst of catch-up calls.
            next += period;
            auto now = std::chrono::steady_clock::now();
            if (next < now) next = now + period;
        }
    }

    mutable std::mutex mutex_;
    std::shared_ptr<Run> run_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<RepeatingTimer> RepeatingTimer::MakeThreaded() { return std::make_unique<ThreadedRepeatingTimer>(); }

}  // namespace Platform::Net
