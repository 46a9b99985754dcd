// Named timers on the manual clock.
#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Sets named timers on a component, moves the clock in fixed steps and counts the callbacks.
// Timers belong to the component and are cancelled by name or all together; they fire while its
// object is hidden and end when it is destroyed.
class Host : public Component {};

class Timers : public EngineTest {
protected:
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(Timers, RepeatingTimerFiresAtFirstDelayThenEveryPeriod) {
    std::vector<double> at;
    host->InvokeRepeating("CheckAuthencation", 5, 300, [&] { at.push_back(engine.Time()); });
    EXPECT_TRUE(host->IsInvoking("CheckAuthencation"));
    RunFor(4.5, 0.5);
    EXPECT_TRUE(at.empty());
    RunFor(1, 0.5);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_DOUBLE_EQ(at[0], 5);
    // The clock goes from 5.5 to 605.5, past the periods due at 305 and 605, so two calls join the
    // first.
    Step(600);  // a long frame fires once for each period it covers
    EXPECT_EQ(at.size(), 3u);
}

TEST_F(Timers, CancelByNameLeavesOthersAndIsHarmlessWhenNotRunning) {
    int a = 0, b = 0;
    host->InvokeRepeating("A", 1, 1, [&] { ++a; });
    host->InvokeRepeating("B", 1, 1, [&] { ++b; });
    host->CancelInvoke("Missing");
    RunFor(2, 0.5);
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    EXPECT_TRUE(host->IsInvoking("B"));
    RunFor(2, 0.5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(Timers, OneShotAndSelfCancelInsideCallback) {
    int once = 0, self = 0;
    host->Invoke("Once", 0.5, [&] { ++once; });
    host->InvokeRepeating("Self", 0.1, 0.1, [&] {
        // Cancels the timer from within its own third call, at about 0.3; the rest of the 2
        // seconds must add nothing.
        if (++self == 3) host->CancelInvoke("Self");
    });
    RunFor(2, 0.05);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(self, 3);
    EXPECT_FALSE(host->IsInvoking("Once"));
}

TEST_F(Timers, KeepRunningWhileHiddenAndEndWithTheComponent) {
    int n = 0;
    host->InvokeRepeating("Tick", 1, 1, [&] { ++n; });
    host->GetGameObject()->SetActive(false);
    RunFor(3, 0.5);
    // Calls at 1, 2 and 3 seconds, all while the object is hidden.
    EXPECT_EQ(n, 3);
    Destroy(host->GetGameObject());
    RunFor(3, 0.5);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(engine.Timers().Count(), 0u);
}

}  // namespace
}  // namespace Platform
