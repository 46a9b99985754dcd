#pragma once
// SyncTimeControl: the fish table's estimate of the game server's clock, in milliseconds since
// 0001-01-01. One ping exchange sets it (half the round trip added to the server's time); between
// pings it advances on the engine's monotonic clock, so changing the device's date or time moves
// nothing. A component of the fish scene; the one made last is the instance.

#include <functional>
#include <string_view>

#include "platform/engine/core/Component.h"

namespace Vurev {

class SyncTimeControl : public Platform::Component {
public:
    static SyncTimeControl* instance;

    SyncTimeControl();
    ~SyncTimeControl() override;

    // The ping's seconds text of a monotonic reading, and back. Written and read in one number
    // format (decimal point, whatever the locale), since the server only echoes it.
    static std::string SecondsText(double seconds);
    static bool ReadSecondsText(std::string_view text, double& seconds);
    // Seconds on the engine's monotonic clock: what the ping sends and reads.
    double MonotonicSeconds() const;

    // Sets the clock from one ping: the send and receive texts (SecondsText) and the server's
    // time text. False, and the clock unchanged, when a text does not read.
    bool SetReceivePingTime(std::string_view sendClientTime, std::string_view receiveClientTime,
                            std::string_view receiveServerTime);
    // The estimated server time now; before any ping the wall clock.
    double GetCurrentTimeServer() const;
    // True once a ping has set the clock.
    bool IsUpdateTime() const { return lastUpdateTime != 0; }
    // How far the pings have moved the estimate in all (milliseconds): each setting adds the
    // new estimate minus the one it replaces (the device's clock before the first). A count-down
    // started before a ping keeps its elapsed time by moving its start by the same amount.
    double Shift() const { return shift; }

    std::string Describe() const override;

    double receivePingTime = 0;
    double beginReceivePingTime = 0;  // monotonic milliseconds when the clock was set
    double lastUpdateTime = 0;
    double shift = 0;

    // For tests: where "wall clock now" comes from (milliseconds since 0001-01-01).
    std::function<double()> wallClock;
};

}  // namespace Vurev
