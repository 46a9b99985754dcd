/*
 * A timer fired by hand, and the factory side that lets a test reach timers owned elsewhere. The
 * factory gives the owner a wrapper and keeps only a weak pointer to the timer inside it, in a
 * list guarded by its own mutex. FireAll works on the snapshot that Timers takes of the entries
 * still alive, and fires each on the calling thread.
 */
#include "platform/net/ManualRepeatingTimer.h"

namespace Platform::Net {

void ManualRepeatingTimer::Start(int periodMs, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    action_ = std::move(action);
    periodMs_ = periodMs;
    running_ = true;
}

void ManualRepeatingTimer::Stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool ManualRepeatingTimer::IsRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

int ManualRepeatingTimer::PeriodMs() const {
    std::lock_guard lock(mutex_);
    return periodMs_;
}

bool ManualRepeatingTimer::Fire() {
    std::function<void()> action;
    {
        std::lock_guard lock(mutex_);
        if (!running_) return false;
        // Copied under the lock and called after it is released, so the action may call Start or
        // Stop on this same timer without deadlock.
        action = action_;
    }
    action();
    return true;
}

namespace {

// The owner holds the timer by unique_ptr; the factory keeps a shared alias through a holder
// whose deleter only tells the shared copy that the owner is done with it.
class OwnedManualTimer final : public RepeatingTimer {
public:
    explicit OwnedManualTimer(std::shared_ptr<ManualRepeatingTimer> t) : timer_(std::move(t)) {}
    // A test may still hold the timer from Timers(); stopping it here makes a later Fire return
    // false instead of calling into a destroyed owner.
    ~OwnedManualTimer() override { timer_->Stop(); }
    void Start(int periodMs, std::function<void()> action) override { timer_->Start(periodMs, std::move(action)); }
    void Stop() override { timer_->Stop(); }
    bool IsRunning() const override { return timer_->IsRunning(); }

private:
    std::shared_ptr<ManualRepeatingTimer> timer_;
};

}  // namespace

RepeatingTimerFactory ManualTimers::Factory() {
    // Captures the shared list, not `this`, so the factory still works after the ManualTimers
    // object is gone.
    return [shared = shared_]() -> std::unique_ptr<RepeatingTimer> {
        auto timer = std::make_shared<ManualRepeatingTimer>();
        std::lock_guard lock(shared->mutex);
        shared->timers.push_back(timer);
        return std::make_unique<OwnedManualTimer>(std::move(timer));
    };
}

std::vector<std::shared_ptr<ManualRepeatingTimer>> ManualTimers::Timers() const {
    std::vector<std::shared_ptr<ManualRepeatingTimer>> out;
    std::lock_guard lock(shared_->mutex);
    for (auto& w : shared_->timers)
        if (auto t = w.lock()) out.push_back(std::move(t));
    return out;
}

int ManualTimers::FireAll() {
    int n = 0;
    // The list lock is already released here, so an action may make new timers; those wait for the
    // next FireAll. With three live timers, one of them stopped, the result is 2.
    for (auto& t : Timers()) n += t->Fire() ? 1 : 0;
    return n;
}

}  // namespace Platform::Net
