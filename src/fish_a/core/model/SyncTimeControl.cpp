/*
 * Estimates the server's time from an anchor: a server time in lastUpdateTime and the monotonic
 * reading in beginReceivePingTime taken with it. GetCurrentTimeServer adds the monotonic time
 * passed since then. SetReceivePingTime replaces the anchor and adds the resulting jump to shift,
 * from which a count-down learns how far to move its start.
 */
#include "fish_a/core/model/SyncTimeControl.h"

#include <charconv>
#include <cmath>

#include "fish_a/core/model/FishTime.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

SyncTimeControl* SyncTimeControl::instance = nullptr;

SyncTimeControl::SyncTimeControl() : wallClock(&FishTime::WallClockNow) { instance = this; }

SyncTimeControl::~SyncTimeControl() {
    // A component made later may have taken over instance, and destroying the older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

std::string SyncTimeControl::SecondsText(double seconds) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 4);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

bool SyncTimeControl::ReadSecondsText(std::string_view text, double& seconds) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    // The whole text must be one finite number; otherwise seconds is left untouched.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    seconds = v;
    return true;
}

double SyncTimeControl::MonotonicSeconds() const {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? Platform::NanosToSeconds(engine->Clock().Now()) : 0;
}

bool SyncTimeControl::SetReceivePingTime(std::string_view sendClientTime, std::string_view receiveClientTime,
                                         std::string_view receiveServerTime) {
    const std::optional<double> server = FishTime::Parse(receiveServerTime);
    double sent = 0, received = 0;
    if (!server || !ReadSecondsText(sendClientTime, sent) || !ReadSecondsText(receiveClientTime, received))
        return false;
    // Read before the anchor changes, because shift needs the difference between the old and the
    // new estimate.
    const double before = GetCurrentTimeServer();
    // The texts are in seconds, the clock in milliseconds: sent at 10.0 and received at 10.2 adds
    // 100 to the server's time.
    receivePingTime = lastUpdateTime = *server + (received - sent) * 0.5 * 1000;
    beginReceivePingTime = MonotonicSeconds() * 1000;
    shift += GetCurrentTimeServer() - before;
    return true;
}

double SyncTimeControl::GetCurrentTimeServer() const {
    if (!IsUpdateTime()) return wallClock ? wallClock() : 0;
    return lastUpdateTime + (MonotonicSeconds() * 1000 - beginReceivePingTime);
}

std::string SyncTimeControl::Describe() const {
    if (!IsUpdateTime()) return "SyncTimeControl not synced";
    return "SyncTimeControl synced, server time " + FishTime::Format(GetCurrentTimeServer());
}

}  // namespace Vurev
