/*
 * Runs queued jobs on threads that are started on demand and then reused. Queue puts the job and a
 * shared state into a deque; a worker takes it, records its thread id in the state, runs the
 * function and marks the state done, which releases whoever waits on the PoolTask. The pool mutex
 * guards the queue and the counters, while each task state has its own mutex.
 */
#include "platform/net/ThreadPool.h"

#include <exception>
#include <string>

#include "platform/engine/core/Log.h"

namespace Platform::Net {

bool PoolTask::Done() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->done;
}

void PoolTask::Wait() const {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->cv.wait(lock, [&] { return state_->done; });
}

bool PoolTask::WaitFor(std::chrono::nanoseconds timeout) const {
    if (!state_) return true;
    std::unique_lock lock(state_->mutex);
    return state_->cv.wait_for(lock, timeout, [&] { return state_->done; });
}

bool PoolTask::OnCurrentThread() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    // The worker goes on to other jobs after this one, so its id identifies the job only until
    // `done` is set.
    return !state_->done && state_->runner == std::this_thread::get_id();
}

ThreadPool::ThreadPool(size_t maxThreads) : maxThreads_(maxThreads == 0 ? 1 : maxThreads) {}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a worker about to sleep cannot miss the notification.
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : workers_)
        if (t.joinable()) t.join();
}

ThreadPool& ThreadPool::Shared() {
    // Never destroyed: a worker may still be finishing a job while the program exits.
    static ThreadPool* pool = new ThreadPool(256);
    return *pool;
}

PoolTask ThreadPool::Queue(std::function<void()> job) {
    PoolTask task;
    task.state_ = std::make_shared<PoolTask::State>();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(job), task.state_});
        // Compared with the queue length, not with zero, because a notified worker still counts as
        // idle until it wakes. With one idle worker and two jobs queued in quick succession, the
        // second sees 1 < 2 and starts a thread.
        if (idle_ < jobs_.size() && workers_.size() < maxThreads_) workers_.emplace_back([this] { WorkerLoop(); });
    }
    cv_.notify_one();
    return task;
}

size_t ThreadPool::ThreadCount() const {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

void ThreadPool::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;  // stopping and nothing left
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Jobs run without the pool lock, so a job may itself call Queue.
        lock.unlock();
        {
            std::lock_guard s(job.state->mutex);
            job.state->runner = std::this_thread::get_id();
        }
        try {
            job.fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Unhandled error in a pool job: ") + e.what());
        } catch (...) {
            Log::Error("Unhandled error in a pool job");
        }
        job.fn = nullptr;  // what the job captured goes before its end is announced
        {
            std::lock_guard s(job.state->mutex);
            job.state->done = true;
        }
        job.state->cv.notify_all();
        lock.lock();
    }
}

}  // namespace Platform::Net
