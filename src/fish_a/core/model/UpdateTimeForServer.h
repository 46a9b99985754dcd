#pragma once
// UpdateTimeForServer: a count-down label on the game server's clock (SyncTimeControl). Started
// with n seconds it shows n minus the whole seconds the server clock has moved on since, never
// below 0, and stays shown at 0 until it is cancelled; the waiting room's start count-down and a
// battle's time label use it. Counting on the server clock keeps every player's label together
// however late the message that started it was read.

#include <cstdint>

#include "fish_a/core/model/SyncTimeControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class UpdateTimeForServer : public Platform::Component {
public:
    // Shows the label and counts down from `countTime` seconds starting now on the server clock.
    void SetStartTime(int32_t countTime);
    // Hides the label.
    void CancelCountTime();
    // The whole seconds left, never below 0.
    int32_t Remaining() const;
    bool Counting() const;

    Platform::Handle<SyncTimeControl> syncTime;  // the scene's clock when unset
    Platform::Handle<Platform::Text> lbTime;
    double startTime = 0;  // server milliseconds when the count-down started
    int32_t countTime = 0;

protected:
    void Update() override;

private:
    double ServerNow() const;
    void ShowRemaining();
};

}  // namespace Vurev
