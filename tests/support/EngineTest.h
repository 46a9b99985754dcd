#pragma once
// A GoogleTest fixture with an engine on a manual clock: tests move time on purpose with
// Step/RunFor/RunUntil and never sleep.

#include <gtest/gtest.h>

#include <chrono>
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
        return engine.RunUntil(c, maxSeconds, dt);
    }
    // For real I/O (sockets, subprocesses): frames until `c` holds or `realSeconds` of wall time
    // pass. Each frame advances the manual clock by `dt`; between frames the thread yields so
    // peers on other threads make progress. This waits for I/O, never for a timer.
    bool RunUntilReal(const std::function<bool()>& c, double realSeconds = 10, double dt = 1.0 / 60) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!c()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    Engine engine;
};

}  // namespace Platform::Testing
