#pragma once
// PathProperty: one segment of a fish's path, a cubic curve from its start to its end sampled at
// a fixed number of points, with the time at which the fish reaches each sample (spread by
// distance, so the fish crosses the segment at constant speed) and the animation speeds that
// match that speed. The curve is turned by the local seat's corner factor when it is built.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Vurev {

class Fish;

class PathProperty {
public:
    explicit PathProperty(Fish* fish);

    // `isChangeP1`: a later segment, whose first control point mirrors `beforeP2` (the previous
    // segment's second one) through the shared point.
    void Init(Platform::Vector2 startPoint, Platform::Vector2 endPoint, float radius, int32_t numberOfPoint,
              float duration, bool isChangeP1, Platform::Vector2 beforeP2);

    static Platform::Vector2 GetP1ByRadiusCurve(Platform::Vector2 start, Platform::Vector2 end, float radius);
    static Platform::Vector2 GetP2ByRadiusCurve(Platform::Vector2 start, Platform::Vector2 end, float radius);
    static Platform::Vector2 GetP1BySymmectricCenter(Platform::Vector2 point, Platform::Vector2 center);
    Platform::Vector2 GetP2() const { return cacheP2; }

    // The animation speeds for the fish's current reference speeds, set on its animators.
    void CalculatorSpeed();
    // The position `time` seconds into the segment; turns and flips the fish and sets its speeds.
    Platform::Vector2 GetIndexTimeMove(float time);
    // The same position without touching the fish.
    Platform::Vector2 FakePos(float time) const;

    std::vector<Platform::Vector2> listPosition;
    std::vector<float> listDistance;
    std::vector<float> listTimeMove;
    std::vector<float> speed;
    Fish* fish = nullptr;
    Platform::Vector2 cacheP2;
    float totalTime = 0;
    float totalDistance = 0;

private:
    // The sample interval k (from 1) and the time into it; times outside the segment take its ends.
    size_t Interval(float& time) const;
    void ApplySpeeds() const;
};

}  // namespace Vurev
