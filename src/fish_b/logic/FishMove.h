#pragma once
// FishMove: a fish's course (the paths of its road, a one-path road swum twice) and its time on
// it. The position at a course time is a pure query (aiming asks it for times ahead); only the
// per-frame step moves the fish, turns its view and tells when a leaving fish is done.

#include <cstdint>
#include <vector>

#include "fish_b/logic/RoadProperties.h"

namespace Vantora {

class PathStore;

class FishMove {
public:
    std::vector<RoadProperties> roadPropertiesList;
    int currentRoadIndex = 0;
    float currentMoveTime = 0;
    float totalDuration = 0;
    std::vector<float> baseSpeed;

    // The course of `pathIds`; road 301's when one of them cannot make one. False when neither
    // can (the fish is dropped).
    bool SetupRoadList(const PathStore& store, int32_t fishType, std::vector<int32_t> pathIds, float timeMove,
                       float radius, Platform::Vector2 direction);
    // The path index and the pose `t` seconds into the course (it repeats without end).
    int RoadIndexAt(float t) const;
    FishPose PositionAt(float t, std::vector<float>* speeds = nullptr) const;

private:
    // The time into the course's cycle and, into `into`, the time into path `index`.
    float Wrap(float t) const;
    int Locate(float t, float& into) const;
};

}  // namespace Vantora
