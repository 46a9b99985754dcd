/*
 * Reads and sets a circle's angle and runs the timed sweep, then the creep onto the goal, as one
 * routine that advances once a frame.
 */
#include "minigames/session/wheels/WheelSpin.h"

#include <cmath>

#include "platform/engine/core/Engine.h"

namespace WheelSpin {

float Angle(const Platform::Transform* circle) {
    if (!circle) return 0;
    float a = std::fmod(circle->LocalEulerAngles().z, 360.f);
    if (a < 0) a += 360.f;
    // Adding 360 to a tiny negative angle can round to exactly 360 in float, which would leave the
    // promised range, so that case becomes 0.
    return a >= 360.f ? 0.f : a;
}

void SetAngle(Platform::Transform* circle, float degrees) {
    if (!circle) return;
    auto e = circle->LocalEulerAngles();
    e.z = degrees;
    circle->SetLocalEulerAngles(e);
}

float Angle(const Platform::Handle<Platform::GameObject>& circle) { return Angle(circle ? circle->GetTransform() : nullptr); }

void SetAngle(const Platform::Handle<Platform::GameObject>& circle, float degrees) {
    SetAngle(circle ? circle->GetTransform() : nullptr, degrees);
}

Platform::Routine SpinDown(Platform::Handle<Platform::Transform> circle, Motion motion, float goal, Platform::Ease curve,
                           std::function<void()> stopped) {
    float t = 0;
    float v = motion.speed;
    const float direction = motion.speed < 0 ? -1.f : 1.f;
    const float start = Angle(circle.Get());
    // With a time of 15 the sweep stops at t = 12, so the curve is read only up to about 0.8.
    while (t + 3 < motion.time) {
        if (!circle) co_return;
        SetAngle(circle.Get(), start + motion.sweep * Platform::Easing::Evaluate(curve, t / motion.time));
        t += static_cast<float>(Platform::Engine::Current().DeltaTime());
        co_await Platform::NextFrame();
    }
    // From 8 with a floor of 2, the decay takes about 69 frames to reach the floor. A floor above
    // 0.9 keeps this loop running until the goal test breaks it.
    while (std::fabs(v) > 0.9f && motion.time <= t + 3) {
        if (!circle) co_return;
        if (std::fabs(v) <= motion.floor) v = direction * motion.floor;
        SetAngle(circle.Get(), Angle(circle.Get()) + v);
        v -= 0.02f * v;
        co_await Platform::NextFrame();
        const float a = Angle(circle.Get());
        if (a >= goal - 2 && a <= goal + 2 && std::fabs(v) <= motion.floor) break;
    }
    // A circle that is gone ends the routine without calling stopped.
    if (!circle) co_return;
    SetAngle(circle.Get(), goal);
    if (stopped) stopped();
}

}  // namespace WheelSpin
