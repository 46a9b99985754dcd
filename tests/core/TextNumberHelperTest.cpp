// The animated number text on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

class Counter : public Platform::Testing::EngineTest {
protected:
    Counter() {
        auto* go = GameObject::Create("Balance", nullptr, false);
        text = go->AddComponent<Platform::Text>();
        counter = go->AddComponent<TextNumberHelper>();
        go->SetActive(true);
        Step(0.05);  // first frame: takes its text
    }
    // Every distinct text shown from now until `seconds` pass, one frame every 10 ms.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> seen{text->GetText()};
        for (double t = 0; t < seconds - 1e-9; t += 0.01) {
            Step(0.01);
            if (text->GetText() != seen.back()) seen.push_back(text->GetText());
        }
        return seen;
    }
    Platform::Text* text = nullptr;
    TextNumberHelper* counter = nullptr;
};

TEST_F(Counter, CountsUpInEqualStepsAndEndsOnTheTarget) {
    counter->SetTo(0);
    counter->StartIncreaseTo(100);
    EXPECT_EQ(text->GetText(), "5");
    auto seen = Watch(1.5);
    ASSERT_EQ(seen.size(), 20u);  // 5, 10, ... 100
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], std::to_string(5 * (i + 1)));
    EXPECT_EQ(counter->GetValue(), 100);

    // A step of zero still ends on the target within the count's time.
    counter->SetTo(0);
    counter->StartIncreaseTo(10);
    RunFor(1.0);
    EXPECT_EQ(text->GetText(), "10");

    // Down is not counted: it is shown at once.
    counter->SetTo(80);
    counter->StartIncreaseTo(50);
    EXPECT_EQ(text->GetText(), "50");
}

TEST_F(Counter, IncreaseOverRunTimeJumpsNineTenthsFirst) {
    counter->SetTo(0);
    counter->StartIncreaseTo(1000, 2);
    EXPECT_EQ(counter->diffPerSec, 2);      // the last tenth in 40 steps, rounded down
    EXPECT_EQ(text->GetText(), "902");      // the jump to 900 and the first step, at once
    RunFor(2.4);
    EXPECT_NE(text->GetText(), "1.000");  // 50 steps of 0.05 s
    RunFor(0.2);
    EXPECT_EQ(text->GetText(), "1.000");
}

// Amounts at the ends of the 64-bit range count as any other: every shown figure lies between
// the start and the target, and the count ends on the target (a jackpot near the top once
// overflowed and showed 0).
TEST_F(Counter, CountsAtTheEndsOfTheRangeWithoutOverflow) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t from, to;
        const char* how;  // "run": over a run time; "plain": the one-argument count; "delay"
    };
    const Case cases[] = {{1'500'000, top, "run"}, {-5, top, "run"}, {1, top, "plain"},
                          {-top, top, "plain"}, {top, 1, "delay"}, {1, top, "delay"}};
    for (const auto& c : cases) {
        counter->SetTo(c.from);
        const std::string how = c.how;
        if (how == "run") counter->StartIncreaseTo(c.to, 1);
        else if (how == "plain") counter->StartIncreaseTo(c.to);
        else counter->StartSetValueWithDelay(c.to, 0);
        const int64_t low = std::min(c.from, c.to), high = std::max(c.from, c.to);
        for (int frame = 0; frame < 300; ++frame) {
            EXPECT_GE(counter->GetValue(), low) << c.how << " " << c.from;
            EXPECT_LE(counter->GetValue(), high) << c.how << " " << c.from;
            Step(0.01);
        }
        EXPECT_EQ(counter->GetValue(), c.to) << c.how << " " << c.from;
        EXPECT_EQ(text->GetText(), Utils::NumberGroup(c.to)) << c.how << " " << c.from;
    }
}

TEST_F(Counter, DelayedValueJumpsUnseenAndCountsAfterTheDelay) {
    counter->SetTo(1000);
    counter->StartSetValueWithDelay(2000);
    EXPECT_EQ(counter->GetValue(), 1950);
    RunFor(1.95);
    EXPECT_EQ(text->GetText(), "1.000");  // the old value during the delay
    RunFor(0.1);
    EXPECT_EQ(text->GetText(), "1.952");
    RunFor(1.1);
    EXPECT_NE(text->GetText(), "2.000");  // 25 steps of 2
    RunFor(0.1);
    EXPECT_EQ(text->GetText(), "2.000");

    counter->SetTo(1000);
    counter->StartSetValueWithDelay(500);
    EXPECT_EQ(counter->GetValue(), 1000);  // no jump downwards
    EXPECT_EQ(counter->diffPerSec, 25);
    RunFor(2.01);
    EXPECT_EQ(text->GetText(), "975");
    RunFor(1.0);
    EXPECT_EQ(text->GetText(), "500");

    counter->StartSetValueWithDelay(0);
    RunFor(3);
    EXPECT_EQ(counter->GetValue(), 500);
    EXPECT_EQ(text->GetText(), "500");
}

TEST_F(Counter, HiddenCounterOnlyTakesDirectValues) {
    counter->SetTo(7);
    counter->GetGameObject()->SetActive(false);
    counter->StartIncreaseTo(100);
    counter->StartIncreaseTo(200, 1);
    RunFor(2);
    EXPECT_EQ(text->GetText(), "7");
    counter->SetTo(1234);
    EXPECT_EQ(text->GetText(), "1.234");
    counter->SetToNull();
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(Counter, HidingOrSetToTargetEndsACountWhereItStands) {
    counter->SetTo(0);
    counter->StartIncreaseTo(100);
    RunFor(0.26);
    const std::string shown = text->GetText();
    counter->SetToTarget();
    RunFor(2);
    EXPECT_EQ(text->GetText(), shown);

    counter->StartIncreaseTo(1000);
    RunFor(0.2);
    counter->GetGameObject()->SetActive(false);
    const int64_t stoppedAt = counter->GetValue();
    counter->GetGameObject()->SetActive(true);
    RunFor(2);
    EXPECT_EQ(counter->GetValue(), stoppedAt);
    EXPECT_LT(stoppedAt, 1000);

    counter->IncreaseFromZeroTo(40);
    RunFor(1.5);
    EXPECT_EQ(text->GetText(), "40");
}

}  // namespace

namespace {

class CounterWithoutText : public Platform::Testing::EngineTest {};

TEST_F(CounterWithoutText, LogsTheMissingTextAndCountsNothing) {
    Platform::LogCapture log;
    auto* counter = Platform::GameObject::Create("Jackpot")->AddComponent<TextNumberHelper>();
    Step();
    EXPECT_TRUE(log.Contains("TextNumberHelper Text number is Null"));
    counter->StartIncreaseTo(100);
    RunFor(2);
    EXPECT_EQ(counter->GetValue(), 0);  // the count ended at once: nothing to show it in
}

}  // namespace
