#pragma once
// A timer that calls its action every period on a thread of its own, as the voice client's
// pings need: they must keep going whatever the main thread is doing. The first call comes one
// period after Start. Tests replace the threaded timer through RepeatingTimerFactory with one
// they fire by hand.

#include <functional>
#include <memory>

namespace Voice {

class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
    virtual void Start(int periodMs, std::function<void()> action) = 0;
    // Stops the timer; once it returns no call is running or will start (when called from the
    // action itself, the running call finishes after it).
    virtual void Stop() = 0;

    static std::unique_ptr<RepeatingTimer> MakeThreaded();
};

using RepeatingTimerFactory = std::function<std::unique_ptr<RepeatingTimer>()>;

}  // namespace Voice
