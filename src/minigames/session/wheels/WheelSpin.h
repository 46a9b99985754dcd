#pragma once
// WheelSpin: the spin-down both wheels share. A circle is turned about the axis facing the viewer;
// its angle always reads back in [0, 360). A spin sweeps from the start angle along the easing
// curve for all but the last 3 s of its time, then creeps frame by frame at a speed that decays by
// 2% a frame down to a floor, until it is within 2 degrees of the stop angle once slow, and ends
// exactly on it.

#include <functional>

#include "platform/engine/animation/Ease.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"

namespace WheelSpin {

struct Motion {
    float time;   // seconds of the spin: the sweep takes time - 3
    float sweep;  // degrees the sweep covers along the whole curve
    float speed;  // the creep's first step in degrees a frame; its sign is the direction
    float floor;  // the creep's slowest step (degrees a frame)
};

// The lucky wheel's circles and the VIP wheel's circle.
inline constexpr Motion Lucky{10, 4000, 8, 2};
inline constexpr Motion Vip{15, -6000, -8, 1};

float Angle(const Platform::Transform* circle);
void SetAngle(Platform::Transform* circle, float degrees);
// The same for a circle's object (nothing when it is gone).
float Angle(const Platform::Handle<Platform::GameObject>& circle);
void SetAngle(const Platform::Handle<Platform::GameObject>& circle, float degrees);

// Turns `circle` down to `goal` (degrees in [0, 360)) and then calls `stopped`. The routine
// belongs to the component that starts it: stopping it leaves the circle where it is.
Platform::Routine SpinDown(Platform::Handle<Platform::Transform> circle, Motion motion, float goal, Platform::Ease curve,
                           std::function<void()> stopped);

}  // namespace WheelSpin
