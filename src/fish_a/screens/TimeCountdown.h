#pragma once
// TimeCountdown: a count-down label in whole seconds. Started with n it shows n, n - 1, ... 0 a
// second apart and, one frame after 0, hides itself and runs its end action once. It can also be
// stepped by a once-a-second repeated call (HandleCountDown), which ends below 0.

#include <cstdint>
#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class TimeCountdown : public Platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kRepeatedStep = "HandleCountDown";

    // Keeps `onComplete` when given (else the earlier action stays), shows `totalTime` and counts.
    void StartTimeCountDown(int32_t totalTime, Action onComplete = nullptr);
    // Counts on from the number shown.
    void StartCountDownt();
    // One step of the repeated call.
    void HandleCountDown();
    // Forgets the action, stops and hides.
    void CancelTimeCountDown();
    void DestroyAction() { countComplete = nullptr; }

    Platform::Handle<Platform::Text> countDownLbl;
    int32_t timeCountDown = 0;
    Action countComplete;
    bool playCountDownt = false;
    float currentTime = 0;

protected:
    void Update() override;

private:
    void ShowNumber();
    // Hides the object and runs the action once.
    void Finish();
};

}  // namespace Vurev
