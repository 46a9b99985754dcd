#pragma once
// A fixture for the hub client tests: an engine on a manual clock, plus ways to move that clock
// while real sockets to an in-process sandbox hub make progress.

#include <string>

#include "platform/signalr/IoService.h"
#include "sandbox/hubs/HubScenario.h"
#include "support/EngineTest.h"

namespace Platform::SignalR::Testing {

class HubTestFixture : public Platform::Testing::EngineTest {
protected:
    // Engine seconds (unscaled), the clock the hub clients keep their time-outs on.
    double Now() const { return NanosToSeconds(engine.RealNanos()); }

    // Moves the manual clock by `seconds` in frames of `dt`, letting socket I/O happen in between.
    bool Advance(double seconds, double dt = 0.05) {
        const double target = Now() + seconds;
        return RunUntilReal([&] { return Now() >= target - 1e-9; }, 30, dt);
    }

    // Frames until `condition` holds (waiting for real I/O), at most `realSeconds` of wall time; the
    // clock stands still unless the test gives `dt`.
    bool WaitFor(const std::function<bool()>& condition, double realSeconds = 10, double dt = 0) {
        return RunUntilReal(condition, realSeconds, dt);
    }

    static Sandbox::HubScenario Scenario(const std::string& json) {
        std::string error;
        auto s = Sandbox::HubScenario::Parse(json, &error);
        EXPECT_TRUE(s) << error;
        return s ? *s : Sandbox::HubScenario{};
    }
};

}  // namespace Platform::SignalR::Testing
