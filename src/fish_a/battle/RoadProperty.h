#pragma once
// RoadProperty: the curves of one path of one fish, one segment per pair of targets, built once
// when the fish is set up; it places the fish for a time into the path.

#include <cstdint>
#include <vector>

#include "fish_a/battle/PathProperty.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class Fish;
class PathData;

class RoadProperty {
public:
    static constexpr int32_t kPointsPerSegment = 30;

    RoadProperty() = default;
    explicit RoadProperty(const PathData& path);

    // Builds the segments; false when a segment has no time (the path cannot be swum).
    bool HashInfo(Fish* fish);
    // Places the fish `time` seconds into this path (its aura too).
    void UpdatePositionByTime(float time, int32_t indexRoad = 0, double startFishTime = 0);
    // The world position the fish would have `time` seconds into this path, without moving it.
    Platform::Vector2 GetPositionByTime(float time, int32_t indexRoad = 0, double startFishTime = 0);

    std::vector<Platform::Vector2> listTarget;
    std::vector<float> listRadius;
    std::vector<float> listDuration;
    int32_t numberOfPoint = kPointsPerSegment;
    std::vector<PathProperty> listPathProperty;
    float totalDuration = 0;
    Fish* fish = nullptr;

private:
    // The segment a time falls in, the time made relative to it.
    PathProperty* SegmentAt(float& time);
};

}  // namespace Vurev
