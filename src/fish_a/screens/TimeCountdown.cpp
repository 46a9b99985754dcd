/*
 * Counts a label down by frame time in Update, or by repeated calls to HandleCountDown; both ways
 * end in Finish.
 */
#include "fish_a/screens/TimeCountdown.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

void TimeCountdown::ShowNumber() {
    if (Platform::Text* label = countDownLbl.Get()) label->SetText(std::to_string(timeCountDown));
}

void TimeCountdown::StartTimeCountDown(int32_t totalTime, Action onComplete) {
    if (onComplete) countComplete = std::move(onComplete);
    timeCountDown = totalTime;
    ShowNumber();
    playCountDownt = true;
    currentTime = 0;
    GetGameObject()->SetActive(true);
}

void TimeCountdown::StartCountDownt() {
    currentTime = 0;
    playCountDownt = true;
}

void TimeCountdown::Finish() {
    // The action is moved out and the object hidden before the call, so an action that starts a
    // new countdown keeps its new action and its visible label.
    Action action = std::move(countComplete);
    countComplete = nullptr;
    GetGameObject()->SetActive(false);
    if (action) action();
}

void TimeCountdown::Update() {
    if (!playCountDownt) return;
    currentTime += static_cast<float>(Platform::Time::deltaTime());
    // Tested before the decrement, so 0 stays on display until the next frame.
    if (timeCountDown <= 0) {
        playCountDownt = false;
        Finish();
        return;
    }
    if (currentTime >= 1) {
        currentTime = 0;
        --timeCountDown;
        ShowNumber();
    }
}

void TimeCountdown::HandleCountDown() {
    --timeCountDown;
    ShowNumber();
    if (timeCountDown >= 0) return;
    // Stopped before Finish, so a repeat begun by the end action is not cancelled. Started from 1,
    // the calls give 0 and then -1, which ends it.
    CancelInvoke(kRepeatedStep);
    Finish();
}

void TimeCountdown::CancelTimeCountDown() {
    countComplete = nullptr;
    playCountDownt = false;
    GetGameObject()->SetActive(false);
}

}  // namespace Vurev
