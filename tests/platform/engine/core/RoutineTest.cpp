// Routines on the manual clock: when waits resume, ownership, nesting, stopping, failures.
#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Starts coroutines on a component the fixture makes for each test, moves the clock by hand with
// Step or RunFor, and compares counters, logs and times with the frames that passed. A body runs
// inside StartCoroutine up to its first wait, so a loop's count is one ahead of the Steps taken.
// Most bodies are lambdas capturing by reference; the lambda itself must live until its routine
// ends, since the coroutine's frame does not keep the closure.
class Host : public Component {};

class Routines : public EngineTest {
protected:
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

// Both parameters are copied into the coroutine's frame, but the vector behind marks must outlive
// the wait.
Routine WaitThenMark(double seconds, std::vector<double>* marks) {
    co_await WaitForSeconds(seconds);
    marks->push_back(Engine::Current().Time());
}

TEST_F(Routines, WaitForSecondsResumesOnFirstFrameAtOrAfterTheDeadline) {
    struct Case {
        double wait, dt, expected;
    } cases[] = {
        {0.6, 0.1, 0.6},    // lands exactly on a frame
        {0.6, 0.25, 0.75},  // the first frame after it
        {0.0, 0.1, 0.1},    // zero still waits for the next frame
    };
    for (const Case& c : cases) {
        std::vector<double> marks;
        // The clock runs on from case to case, so each wait is measured from its own start.
        const double start = engine.Time();
        host->StartCoroutine(WaitThenMark(c.wait, &marks));
        EXPECT_TRUE(marks.empty());
        // A wait of 0.6 in steps of 0.25 stops after the third step, at 0.75; the bound of 20 ends
        // the loop if the routine never resumes.
        for (int i = 0; i < 20 && marks.empty(); ++i) Step(c.dt);
        ASSERT_EQ(marks.size(), 1u) << c.wait;
        EXPECT_NEAR(marks[0] - start, c.expected, 1e-9) << c.wait << " every " << c.dt;
    }
}

TEST_F(Routines, RunsSynchronouslyToFirstWaitThenOncePerFrame) {
    std::vector<int64_t> frames;
    auto body = [&]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            frames.push_back(engine.FrameCount());
            co_await NextFrame();
        }
    };
    // Moves the frame count to 1, so that the 1 recorded before another Step shows the body ran
    // inside StartCoroutine.
    Step();
    host->StartCoroutine(body());
    EXPECT_EQ(frames, (std::vector<int64_t>{1}));
    Step();
    Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2, 3}));
}

TEST_F(Routines, HidingOrDestroyingTheOwnerEndsItsRoutines) {
    int ticks = 0;
    bool cleanedUp = false;
    auto loop = [&]() -> Routine {
        // The loop never returns, so this destructor runs only when the suspended coroutine's
        // frame is destroyed.
        struct Guard {
            bool* flag;
            ~Guard() { *flag = true; }
        } guard{&cleanedUp};
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    host->StartCoroutine(loop());
    Step();
    EXPECT_EQ(ticks, 2);
    host->GetGameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(cleanedUp);  // the frame was freed: locals destroyed
    host->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(ticks, 2);  // not resumed by showing the object again

    // Disabling only the component keeps routines running, as the engine did.
    ticks = 0;
    // The first routine already set the flag; without this reset the last check on it would pass
    // by itself.
    cleanedUp = false;
    host->StartCoroutine(loop());
    host->SetEnabled(false);
    Step();
    EXPECT_EQ(ticks, 2);
    Destroy(host->GetGameObject());
    Step();
    EXPECT_TRUE(cleanedUp);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(Routines, AwaitingAChildRoutineAndStoppingByHandle) {
    std::vector<std::string> log;
    auto child = [&](std::string name) -> Routine {
        log.push_back(name + " begins");
        co_await WaitForSeconds(1);
        log.push_back(name + " ends");
    };
    auto parent = [&]() -> Routine {
        co_await child("a");
        co_await child("b");
        log.push_back("parent ends");
    };
    host->StartCoroutine(parent());
    RunFor(1.0, 0.5);
    // Two frames of 0.5 reach 1.0: a ends and the parent starts b in that same frame, so b's wait
    // runs to 2.0.
    EXPECT_EQ(log, (std::vector<std::string>{"a begins", "a ends", "b begins"}));
    RunFor(1.0, 0.5);
    EXPECT_EQ(log.back(), "parent ends");

    int n = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    RoutineHandle h = host->StartCoroutine(counter());
    EXPECT_TRUE(engine.Routines().IsRunning(h));
    host->StopCoroutine(h);
    Step();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(engine.Routines().IsRunning(h));
    host->StopCoroutine(h);  // stale handle: harmless
}

TEST_F(Routines, ExceptionEndsThatRoutineOnlyAndParentGoesOn) {
    LogCapture log;
    bool parentDone = false;
    int other = 0;
    auto bad = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("bad routine");
    };
    auto parent = [&]() -> Routine {
        co_await bad();
        parentDone = true;
    };
    auto good = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame();
        }
    };
    host->StartCoroutine(parent());
    host->StartCoroutine(good());
    Step();
    Step();
    EXPECT_TRUE(parentDone);
    // One pass at the start and one for each of the two Steps.
    EXPECT_EQ(other, 3);
    EXPECT_TRUE(log.Contains("bad routine"));
}

TEST_F(Routines, WaitUntilAndCompletionValues) {
    bool flag = false;
    Completion<int> answer;
    std::vector<int> got;
    auto body = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        got.push_back(0);
        got.push_back(co_await answer);
    };
    host->StartCoroutine(body());
    Step();
    EXPECT_TRUE(got.empty());
    flag = true;
    Step();
    EXPECT_EQ(got, (std::vector<int>{0}));
    answer.Set(42);
    answer.Set(7);  // only the first value counts
    Step();
    EXPECT_EQ(got, (std::vector<int>{0, 42}));
}

TEST_F(Routines, StartingOnAHiddenObjectIsRefused) {
    LogCapture log;
    host->GetGameObject()->SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        // Makes the lambda a coroutine; without it the body would be a plain function that returns
        // no Routine.
        co_return;
    };
    EXPECT_FALSE(host->StartCoroutine(body()));
    // Neither making the Routine nor the refused start ran any of the body.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("not active"));
}

}  // namespace
}  // namespace Platform
