#pragma once
// A repeating timer that fires only when told, for tests: Fire calls the action on the calling
// thread when the timer runs. ManualTimers is a factory that keeps every timer it made, so a
// test reaches the timers an object made for itself.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/net/RepeatingTimer.h"

namespace Platform::Net {

class ManualRepeatingTimer final : public RepeatingTimer {
public:
    void Start(int periodMs, std::function<void()> action) override;
    void Stop() override;
    bool IsRunning() const override;
    int PeriodMs() const;
    // Calls the action once when running; false when stopped.
    bool Fire();

private:
    mutable std::mutex mutex_;
    std::function<void()> action_;
    int periodMs_ = 0;
    bool running_ = false;
};

class ManualTimers {
public:
    RepeatingTimerFactory Factory();
    // Every timer made so far, in order of making (shared with their owners).
    std::vector<std::shared_ptr<ManualRepeatingTimer>> Timers() const;
    // Fires every running timer once; returns how many fired.
    int FireAll();

private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::weak_ptr<ManualRepeatingTimer>> timers;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Platform::Net
