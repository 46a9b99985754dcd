#pragma once
// A pool of worker threads for jobs that may run long (a connection's reader loop, an encoder
// loop): a job goes to an idle worker, and a new worker starts when none is idle, up to a limit;
// beyond it jobs wait their turn. Each Queue returns a PoolTask through which the owner of the
// job waits for its end, which is how a connection makes sure its reader has stopped before it
// frees what the reader uses. A job that throws is logged and ends; the worker goes on.
//
// The shared pool lives as long as the program; its workers are not joined at exit, so a job
// must be ended by its owner (as every connection does when it closes).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Net {

// The handle of one queued job.
class PoolTask {
public:
    PoolTask() = default;
    bool Valid() const { return state_ != nullptr; }
    bool Done() const;
    // Waits for the job's end; returns at once for an empty handle. Must not be called from the
    // job itself (see OnCurrentThread).
    void Wait() const;
    // False when `timeout` passed first.
    bool WaitFor(std::chrono::nanoseconds timeout) const;
    // True when called from inside the job.
    bool OnCurrentThread() const;

private:
    friend class ThreadPool;
    struct State {
        mutable std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
        std::thread::id runner;
    };
    std::shared_ptr<State> state_;
};

class ThreadPool {
public:
    explicit ThreadPool(size_t maxThreads = 64);
    // Runs every job still queued, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    static ThreadPool& Shared();

    PoolTask Queue(std::function<void()> job);
    size_t ThreadCount() const;

private:
    struct Job {
        std::function<void()> fn;
        std::shared_ptr<PoolTask::State> state;
    };
    void WorkerLoop();

    const size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::vector<std::thread> workers_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace Platform::Net
