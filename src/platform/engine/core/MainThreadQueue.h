#pragma once
// A queue of actions that any thread may post and that the main thread runs once a frame, in the
// order they were posted. Actions posted while the queue is being run wait for the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was queued before the call; returns how many ran. Main thread only.
    size_t RunPending();
    size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Platform
