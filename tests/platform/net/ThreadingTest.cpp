/*
 * Checks the event, the thread pool and the repeating timers that asynchronous code is built on.
 * Threads are ordered by event waits, task waits and joins instead of sleeps, so the ten-second
 * limits matter only when something hangs. The manual timers need no clock: they run when the test
 * fires them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/engine/core/Log.h"
#include "platform/net/AutoResetEvent.h"
#include "platform/net/ManualRepeatingTimer.h"
#include "platform/net/RepeatingTimer.h"
#include "platform/net/ThreadPool.h"

namespace Platform::Net {
namespace {

using namespace std::chrono_literals;

TEST(AutoResetEventTest, ReleasesOneWaitPerSetAndKeepsAnEarlySet) {
    AutoResetEvent e;
    EXPECT_FALSE(e.WaitFor(0ms));
    e.Set();
    e.Set();  // two sets before a wait count as one
    EXPECT_TRUE(e.WaitFor(0ms));
    EXPECT_FALSE(e.WaitFor(0ms));
    e.Set();
    e.Reset();
    EXPECT_FALSE(e.WaitFor(0ms));

    std::atomic<bool> through{false};
    std::thread waiter([&] {
        e.Wait();
        through = true;
    });
    // Set may come before the waiter reaches Wait; the event stays set, so the thread gets through
    // in either order.
    e.Set();
    waiter.join();
    EXPECT_TRUE(through);
}

TEST(ThreadPoolTest, GrowsForBlockingJobsAndSurvivesAFailingOne) {
    LogCapture log;
    ThreadPool pool(4);
    AutoResetEvent fromSecond;
    std::atomic<bool> firstSawSecond{false};
    // The first job blocks until the second runs: only a second worker lets this finish.
    PoolTask first = pool.Queue([&] { firstSawSecond = fromSecond.WaitFor(10s); });
    PoolTask second = pool.Queue([&] { fromSecond.Set(); });
    first.Wait();
    second.Wait();
    EXPECT_TRUE(firstSawSecond);
    EXPECT_TRUE(first.Done());
    EXPECT_GE(pool.ThreadCount(), 2u);

    PoolTask failing = pool.Queue([] { throw std::runtime_error("boom"); });
    // An exception leaving a thread's function would end the process, so the pool has to catch it
    // and still mark the task finished for this wait to return.
    failing.Wait();
    EXPECT_TRUE(log.Contains("boom"));
    std::atomic<bool> ranAfter{false};
    PoolTask after = pool.Queue([&] { ranAfter = true; });
    EXPECT_TRUE(after.WaitFor(10s));
    EXPECT_TRUE(ranAfter);
}

TEST(ThreadPoolTest, TaskKnowsItsOwnThreadAndDestructorRunsQueuedJobs) {
    std::atomic<int> ran{0};
    {
        ThreadPool pool(1);
        PoolTask self;
        std::atomic<bool> onOwn{false};
        AutoResetEvent go;
        self = pool.Queue([&] {
            // Holds the job until the assignment to self is complete; otherwise it could read self
            // while the other thread is still writing it.
            go.Wait();
            onOwn = self.OnCurrentThread();
        });
        EXPECT_FALSE(self.OnCurrentThread());
        go.Set();
        self.Wait();
        EXPECT_TRUE(onOwn);
        // The tasks are dropped unwaited, so the pool's destructor at the end of the block must
        // run all five jobs. The counter is declared outside to outlive them.
        for (int i = 0; i < 5; ++i) pool.Queue([&] { ++ran; });
    }
    EXPECT_EQ(ran, 5);
}

TEST(RepeatingTimerTest, ThreadedTimerTicksUntilStoppedAlsoFromItsOwnAction) {
    auto timer = RepeatingTimer::MakeThreaded();
    std::atomic<int> calls{0};
    AutoResetEvent third;
    timer->Start(1, [&] {
        if (++calls == 3) third.Set();
    });
    EXPECT_TRUE(timer->IsRunning());
    ASSERT_TRUE(third.WaitFor(10s));
    timer->Stop();
    EXPECT_FALSE(timer->IsRunning());
    int atStop = calls;
    timer->Stop();  // twice is harmless
    EXPECT_EQ(calls, atStop);

    // Stopping from inside the action: that call is the last one, and the timer may go at once.
    std::atomic<int> selfCalls{0};
    AutoResetEvent stopped;
    timer->Start(1, [&] {
        ++selfCalls;
        timer->Stop();
        stopped.Set();
    });
    ASSERT_TRUE(stopped.WaitFor(10s));
    // The action may still be returning from Set when the timer is destroyed here.
    timer.reset();
    EXPECT_EQ(selfCalls, 1);
}

TEST(RepeatingTimerTest, ManualTimersFireOnlyWhileRunningAndForgetDestroyedOnes) {
    ManualTimers timers;
    auto make = timers.Factory();
    int a = 0, b = 0;
    auto ta = make();
    auto tb = make();
    ta->Start(5000, [&] { ++a; });
    EXPECT_EQ(timers.FireAll(), 1);  // tb never started
    tb->Start(100, [&] { ++b; });
    EXPECT_EQ(timers.Timers().at(1)->PeriodMs(), 100);
    EXPECT_EQ(timers.FireAll(), 2);
    ta->Stop();
    // The three firings reach a, then a and b, then b alone, which leaves both counters at 2.
    EXPECT_EQ(timers.FireAll(), 1);
    tb.reset();
    // A stopped timer stays listed; only a destroyed one disappears.
    EXPECT_EQ(timers.Timers().size(), 1u);
    EXPECT_EQ(timers.FireAll(), 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace Platform::Net
