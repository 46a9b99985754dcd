// The game's counting amount label: the count from a start number, its steps on the manual clock,
// and where a count ends.
#include <gtest/gtest.h>

#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

class CountUp : public Platform::Testing::EngineTest {
protected:
    CountUp() {
        auto* go = GameObject::Create("TxtJackpot");
        label = go->AddComponent<Platform::Text>();
        counter = go->AddComponent<Vantora::VantoraTextNumberUpHelper>();
        Step();
    }
    std::string Shown() const { return label->GetText(); }
    Platform::Text* label = nullptr;
    Vantora::VantoraTextNumberUpHelper* counter = nullptr;
};

TEST_F(CountUp, TheLobbysFirstJackpotJumpsFromTheStartNumberAndStepsToTheExactTarget) {
    counter->StartIncreaseTo(20000000, 3, 10000000);
    EXPECT_EQ(counter->diffPerSec, 16666);
    EXPECT_EQ(Shown(), "19.016.666");  // the jump to 19.000.000 and the first step, in the call
    for (int step = 1; step <= 59; ++step) {
        RunFor(0.05, 0.05);
        EXPECT_EQ(counter->GetValue(), 19000000 + 16666 * (step + 1)) << step;
    }
    EXPECT_EQ(Shown(), "19.999.960");
    RunFor(0.05, 0.05);
    EXPECT_EQ(Shown(), "20.000.000");
    EXPECT_EQ(counter->GetValue(), 20000000);
}

TEST_F(CountUp, AGapSmallerThanTheStepsStillEndsOnTheTarget) {
    counter->StartIncreaseTo(5000000, 1, 5000000);
    EXPECT_EQ(Shown(), "5.000.000");
    counter->StartIncreaseTo(5000150, 1, 5000000);
    EXPECT_EQ(Shown(), "5.000.135");
    RunFor(1.1, 0.05);
    EXPECT_EQ(Shown(), "5.000.150");
    EXPECT_EQ(counter->GetValue(), 5000150);
}

TEST_F(CountUp, ValuesAtOrBelowTheCurrentNumberShowAtOnce) {
    const std::pair<int64_t, const char*> cases[] = {{1000000, "1.000.000"}, {-5, "0"}};
    for (auto [value, text] : cases) {
        counter->SetCurNum(0);
        counter->StartIncreaseTo(value, 3, 10000000);  // the start number is above: no count
        EXPECT_EQ(Shown(), text);
        RunFor(0.2);
        EXPECT_EQ(Shown(), text);
    }
    counter->SetTo(777);
    label->SetText("");
    counter->StartIncreaseTo(777, 1, 0);  // equal: shown at once, no count
    EXPECT_EQ(Shown(), "777");
    EXPECT_EQ(counter->Describe(), "value=777");
}

TEST_F(CountUp, AHiddenLabelTakesTheStartNumberButDropsTheValue) {
    label->SetText("-");
    counter->GetGameObject()->SetActive(false);
    counter->StartIncreaseTo(20000000, 3, 10000000);
    EXPECT_EQ(counter->GetValue(), 10000000);
    EXPECT_EQ(Shown(), "-");
    counter->StartIncreaseTo(30000000, 3, 50000000);  // not 0 any more: the start number is ignored
    EXPECT_EQ(counter->GetValue(), 10000000);
}

}  // namespace
