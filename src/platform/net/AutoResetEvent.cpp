#include "platform/net/AutoResetEvent.h"

namespace Platform::Net {

// Notified under the lock: the released waiter cannot return (and perhaps free the event)
// before Set is done with it.
void AutoResetEvent::Set() {
    std::lock_guard lock(mutex_);
    set_ = true;
    cv_.notify_one();
}

void AutoResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

void AutoResetEvent::Wait() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [&] { return set_; });
    set_ = false;
}

bool AutoResetEvent::WaitFor(std::chrono::nanoseconds timeout) {
    std::unique_lock lock(mutex_);
    if (!cv_.wait_for(lock, timeout, [&] { return set_; })) return false;
    set_ = false;
    return true;
}

}  // namespace Platform::Net
