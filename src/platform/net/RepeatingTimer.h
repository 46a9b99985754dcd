#pragma once
// A timer that calls its action every period on a thread of its own, for work that must keep
// its pace whatever the main thread is doing (the voice client's pings). The first call comes
// one period after Start. Tests make ManualRepeatingTimer instead, through a factory, and fire
// it by hand.

#include <functional>
#include <memory>

namespace Platform::Net {

class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
    // Starts (or restarts) the timer.
    virtual void Start(int periodMs, std::function<void()> action) = 0;
    // Stops the timer; once it returns, no call is running or will start. Called from the
    // action itself, it returns at once and the running call is the last.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    // A timer with its own thread, ticking on the steady clock.
    static std::unique_ptr<RepeatingTimer> MakeThreaded();
};

using RepeatingTimerFactory = std::function<std::unique_ptr<RepeatingTimer>()>;

}  // namespace Platform::Net
