#pragma once
// CountDownOffline: the 60-second limit of an offline game. The label shows 60 at the start and
// 0 sixty seconds later; at the next step, 61 s after the start, the time-out command shows and
// the label's object is hidden in the same step, so it never shows a negative number.

#include <cstdint>
#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class CountDownOffline : public Platform::Component {
public:
    static constexpr int32_t kSeconds = 60;

    // (Re)starts at 60 without a second repetition.
    void StartTimeCountDown();
    void HandleCountDown();
    void ShowTimeLbl();
    void CancelTimeCountDown();
    bool Running() const { return running_; }

    Platform::Handle<Platform::Text> countDownLbl;
    int32_t timeCountDown = kSeconds;
    // Runs at the time-out, after the command window shows (stops the shooting).
    std::function<void()> onTimeOut;

protected:
    void Update() override;

private:
    bool running_ = false;
    double untilStep_ = 0;
};

}  // namespace Vurev
