#pragma once
// An event that lets one waiter through per Set: Set opens it, the first Wait that sees it open
// closes it again. A Set with nobody waiting is kept until the next Wait; several Sets before a
// Wait count as one.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Platform::Net {

class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initiallySet = false) : set_(initiallySet) {}
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void Set();
    void Reset();
    void Wait();
    // False when `timeout` passed without a Set.
    bool WaitFor(std::chrono::nanoseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool set_;
};

}  // namespace Platform::Net
