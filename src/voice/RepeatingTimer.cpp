/*
 * Runs an action periodically on a thread of its own. Start and Stop talk to that thread through a
 * shared State: Stop sets its flag and wakes the wait, and the loop checks the flag before each
 * run.
 */
#include "voice/RepeatingTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Voice {

namespace {

class ThreadTimer final : public RepeatingTimer {
public:
    ~ThreadTimer() override { Stop(); }

    void Start(int periodMs, std::function<void()> action) override {
        Stop();
        // The thread holds its own share of the state, so a timer stopped from its own action
        // may be freed while that last call finishes.
        auto state = std::make_shared<State>();
        state_ = state;
        thread_ = std::thread([state, period = std::chrono::milliseconds(periodMs), action = std::move(action)] {
            auto next = std::chrono::steady_clock::now() + period;
            std::unique_lock lock(state->mutex);
            while (!state->stopping) {
                // True means stopping; false means the deadline came.
                if (state->wake.wait_until(lock, next, [&] { return state->stopping; })) break;
                // Counted from the last deadline, not from now, so the period does not drift. An
                // action that overruns is followed at once by the runs it delayed.
                next += period;
                // The action runs unlocked because it may call Stop, which takes this mutex.
                lock.unlock();
                action();
                lock.lock();
            }
        });
    }

    void Stop() override {
        if (!state_) return;
        {
            // Without the lock, the flag could change between the loop's check and its wait, and
            // the wake-up would be lost.
            std::lock_guard lock(state_->mutex);
            state_->stopping = true;
        }
        state_->wake.notify_all();
        state_.reset();
        if (!thread_.joinable()) return;
        // A thread cannot join itself. From any other thread Stop waits for a running action, so
        // the caller must not hold a lock that action needs.
        if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
        else thread_.join();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        bool stopping = false;
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<RepeatingTimer> RepeatingTimer::MakeThreaded() { return std::make_unique<ThreadTimer>(); }

}  // namespace Voice
