#pragma once
// A GoogleTest fixture with an engine on a manual clock: tests move time on purpose with
// Step/RunFor/RunUntil and never sleep.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace Platform::Testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(std::make_unique<ManualClock>()) { Random::Seed(12345); }
    ManualClock& Clock() { return *engine.GetManualClock(); }
    void Step(double dt = 1.0 / 60) { engine.Step(dt); }
    void RunFor(double seconds, double dt = 1.0 / 60) { engine.RunFor(seconds, dt); }
    bool RunUntil(const std::function<bool()>& c, double maxSeconds = 10, double dt = 1.0 / 60) {
        const bool held = engine.RunUntil(c, maxSeconds, dt);
        if (!held) NoteGaveUp("RunUntil", maxSeconds, "s of engine time");
        return held;
    }
    // For real I/O (sockets, subprocesses, other threads): frames until `c` holds or `realSeconds`
    // of wall time pass; between frames the thread yields so peers on other threads make progress.
    // The clock stands still: real I/O answers in no engine time, so no timer falls due inside the
    // wait and nothing a test reads off the clock depends on how fast a peer answers. A test that
    // wants engine time to pass while it waits states that rule with `dt` (each frame moves the
    // clock by it); its outcome must then hold however many frames the wait takes.
    bool RunUntilReal(const std::function<bool()>& c, double realSeconds = 10, double dt = 0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!c()) {
            if (std::chrono::steady_clock::now() > end) {
                NoteGaveUp("RunUntilReal", realSeconds, "s of wall time");
                return false;
            }
            Step(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Real I/O under way for `realSeconds` of wall time with the clock still: for showing that
    // something does not happen (no answer comes, no request goes).
    void SettleReal(double realSeconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() <= end) {
            Step(0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    // What a fixture sees when a wait gives up (the requests a sandbox took, a connection's state),
    // written beside the note so that a failed wait says what it saw.
    virtual std::string WhatWasSeen() const { return {}; }

    Engine engine;

private:
    // A wait that gave up says so on stderr (shown with a failing test's output): which wait, how
    // long, and where the engine stood.
    void NoteGaveUp(const char* wait, double bound, const char* unit) const {
        const std::string seen = WhatWasSeen();
        std::fprintf(stderr, "%s gave up after %g %s (engine clock at %.3f s, frame %lld)%s%s\n", wait, bound, unit,
                     engine.Time(), static_cast<long long>(engine.FrameCount()), seen.empty() ? "" : "; seen: ",
                     seen.c_str());
    }
};

}  // namespace Platform::Testing
