#pragma once
// UpdateTimeForServer: a count-down label on the game server's clock (SyncTimeControl). Started
// with n seconds it shows n minus the whole seconds the server clock has moved on since, never
// below 0, and stays shown at 0 until it is cancelled; the waiting room's start count-down and a
// battle's time label use it. Counting on the server clock keeps every player's label together
// however late the message that started it was read. A ping that sets the clock (the first one,
// often after the count began on the device's clock) moves the start with it, either way, so a
// clock ahead or behind the device's neither ends nor stretches the count.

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
    double clockShift = 0;  // the clock's Shift() that startTime refers to

protected:
    void Update() override;

private:
    const SyncTimeControl* Source() const;
    double ServerNow() const;
    // startTime moved by the pings since it was stamped.
    double Start() const;
    void ShowRemaining();
};

}  // namespace Vurev
