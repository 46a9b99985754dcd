/*
 * Runs an offline game's clock on frame time and ends the game when it runs out. Starting arms the
 * counter, Update turns elapsed time into whole-second steps, and HandleCountDown takes each step
 * until the count passes zero.
 */
#include "fish_a/offline/CountDownOffline.h"

#include <string>

#include "core/VerrinLocalization.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

void CountDownOffline::StartTimeCountDown() {
    timeCountDown = kSeconds;
    ShowTimeLbl();
    running_ = true;
    untilStep_ = 1;
    GetGameObject()->SetActive(true);
}

void CountDownOffline::ShowTimeLbl() {
    if (Platform::Text* label = countDownLbl.Get()) label->SetText(std::to_string(timeCountDown));
}

void CountDownOffline::Update() {
    if (!running_) return;
    untilStep_ -= Platform::Time::deltaTime();
    // Exact whole seconds: a step due within a microsecond runs now, not a frame late.
    while (running_ && untilStep_ <= 1e-6) {
        // Adding 1 instead of resetting keeps the remainder: a 2.5 s frame takes untilStep_ from 1
        // to -1.5, and two steps leave it at 0.5.
        untilStep_ += 1;
        HandleCountDown();
    }
}

void CountDownOffline::HandleCountDown() {
    --timeCountDown;
    if (timeCountDown < 0) {
        // Cleared first so that Update's loop takes no further step after the time-out.
        running_ = false;
        GetGameObject()->SetActive(false);
        if (IScreenManager* screens = IScreenManager::getInst())
            screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("TIME_OUT_OFFLINE"),
                                      COMMAND_SERVER::TIME_OUT_OFFLINE);
        if (onTimeOut) onTimeOut();
        return;
    }
    ShowTimeLbl();
}

void CountDownOffline::CancelTimeCountDown() {
    running_ = false;
    GetGameObject()->SetActive(false);
}

}  // namespace Vurev
