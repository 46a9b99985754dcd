/*
 * Collects actions under a mutex and runs them in batches, taking the whole list at once.
 */
#include "platform/engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/engine/core/Log.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

size_t MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The actions run after the lock is released, so one that calls Post does not deadlock.
        batch.swap(pending_);
    }
    for (auto& action : batch) {
        // Catching per action lets the rest of the batch run; a failed action still counts in the
        // result.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread action failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread action failed");
        }
    }
    return batch.size();
}

size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace Platform
