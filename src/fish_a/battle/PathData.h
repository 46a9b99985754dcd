#pragma once
// PathData: one path of a fish's road as that fish swims it: the stored targets, each segment's
// bend with the fish's own bend added and its time scaled by the fish's time scale. Ids of the
// mirrored ranges read another stored path and swim it backwards with the bends negated.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Vurev {

class PathStore;

class PathData {
public:
    PathData() = default;
    // Builds the lists from `store`; `duration` is the fish's time scale, `radius` its bend.
    PathData(int32_t id, float duration, float radius, const PathStore& store);
    // False when the store has no usable path for `id` (the lists stay empty).
    bool Init(const PathStore& store);

    int32_t id = 0;
    float duration = 0;
    float radius = 0;
    std::vector<Platform::Vector2> listTarget;
    std::vector<float> listRadius;
    std::vector<float> listDuration;  // seconds
};

}  // namespace Vurev
