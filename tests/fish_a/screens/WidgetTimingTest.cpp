// The widgets that run on time: the second count-down, the blinking images and the alpha swing.
#include <gtest/gtest.h>

#include "fish_a/screens/AutoHideImage.h"
#include "fish_a/screens/ChangeAlpha.h"
#include "fish_a/screens/TimeCountdown.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

class WidgetTimingTest : public Platform::Testing::EngineTest {
protected:
    Vurev::TimeCountdown* CountDown() {
        GameObject* node = GameObject::Create("CountDown");
        auto* countDown = node->AddComponent<Vurev::TimeCountdown>();
        countDown->countDownLbl = GameObject::Create("Label", node)->AddComponent<Platform::Text>();
        return countDown;
    }
};

TEST_F(WidgetTimingTest, ACountDownShowsEachSecondAndEndsOneFrameAfterZero) {
    Vurev::TimeCountdown* countDown = CountDown();
    int ended = 0;
    countDown->StartTimeCountDown(3, [&] { ++ended; });
    std::string seen = countDown->countDownLbl->GetText();
    for (int s = 0; s < 3; ++s) {
        RunFor(1.0, 0.25);
        seen += " " + countDown->countDownLbl->GetText();
    }
    EXPECT_EQ(seen, "3 2 1 0");
    EXPECT_EQ(ended, 0);
    Step(0.25);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(countDown->GetGameObject()->ActiveSelf());

    // Started with 0 it ends in the next frame; the action ran once and is forgotten, so a start
    // without one runs nothing.
    countDown->StartTimeCountDown(0, [&] { ++ended; });
    EXPECT_TRUE(countDown->GetGameObject()->ActiveSelf());
    Step(0.1);
    EXPECT_EQ(ended, 2);
    countDown->StartTimeCountDown(0);
    Step(0.1);
    EXPECT_EQ(ended, 2);
}

TEST_F(WidgetTimingTest, ARepeatedStepEndsBelowZeroAndACancelForgetsTheAction) {
    Vurev::TimeCountdown* countDown = CountDown();
    int ended = 0;
    countDown->StartTimeCountDown(1, [&] { ++ended; });
    countDown->playCountDownt = false;  // stepped by the repeated call instead
    countDown->HandleCountDown();
    EXPECT_EQ(countDown->countDownLbl->GetText(), "0");
    EXPECT_EQ(ended, 0);
    countDown->HandleCountDown();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(countDown->GetGameObject()->ActiveSelf());

    countDown->StartTimeCountDown(1, [&] { ++ended; });
    countDown->CancelTimeCountDown();
    RunFor(3, 0.25);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(countDown->GetGameObject()->ActiveSelf());
}

TEST_F(WidgetTimingTest, ImagesBlinkOnTheirTimetable) {
    GameObject* node = GameObject::Create("Blink", nullptr, false);
    auto* blink = node->AddComponent<Vurev::AutoHideImage>();
    GameObject* plain = GameObject::Create("Plain", node);
    GameObject* burst = GameObject::Create("Burst", node);
    blink->images = {plain, burst};
    blink->isActive = {true, true};
    blink->timeShow = {1, 1};
    blink->timeHide = {0.5f, 0.5f};
    blink->loopImg = {false, true};
    blink->maxNumberLoop = {0, 2};
    blink->speedLoop = {0, 0.25f};
    node->SetActive(true);
    std::string plainSeen, burstSeen;
    for (int frame = 0; frame < 36; ++frame) {  // 4.5 s in steps of 0.125 s
        Step(0.125);
        plainSeen += plain->ActiveSelf() ? '#' : '.';
        burstSeen += burst->ActiveSelf() ? '#' : '.';
    }
    // Each switch once the time has been passed: shown 1 s, hidden 0.5 s, and so on.
    EXPECT_EQ(plainSeen, "########.....#########.....#########");
    // Shown 1 s, hidden 0.5 s, two blinks (on and off a little over 0.25 s each), hidden 0.5 s,
    // shown again.
    EXPECT_EQ(burstSeen, "########.....###...###.....#########");
}

TEST_F(WidgetTimingTest, TheAlphaSwingsBetweenItsValuesAndClampsAtTheEnds) {
    auto* image = GameObject::Create("Glow")->AddComponent<Platform::Image>();
    auto* swing = image->GetGameObject()->AddComponent<Vurev::ChangeAlpha>();
    swing->image = image;
    swing->startValue = 1, swing->endValue = 0.5f, swing->time = 0.25f;  // 0.5 a second
    Step(0);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    Step(0.5);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.75f);
    Step(0.75);  // would pass the end: clamped, then rising
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    EXPECT_TRUE(swing->isUp);
    Step(0.5);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.75f);
    EXPECT_EQ(image->GetColor().r, 1);
}

}  // namespace
