/*
 * Builds a fish's course as a chain of paths with a summed duration, then answers course times by
 * wrapping them into one cycle and walking the chain. The queries change nothing and depend on the
 * list and the sum agreeing, so SetupRoadList fills both together and empties both when it fails.
 */
#include "fish_b/logic/FishMove.h"

#include <cmath>

#include "fish_b/logic/PathStore.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

bool FishMove::SetupRoadList(const PathStore& store, int32_t fishType, std::vector<int32_t> pathIds, float timeMove,
                             float radius, Platform::Vector2 direction) {
    const auto build = [&](const std::vector<int32_t>& ids) {
        roadPropertiesList.clear();
        totalDuration = 0;
        for (int32_t id : ids) {
            RoadProperties road;
            if (!road.Setup(store, fishType, id, timeMove, radius, direction)) return false;
            totalDuration += road.totalDuration;
            roadPropertiesList.push_back(std::move(road));
        }
        // A lone 12 s path becomes two entries and a 24 s cycle, so the path index still changes
        // halfway.
        if (roadPropertiesList.size() == 1) {
            roadPropertiesList.push_back(roadPropertiesList.front());
            totalDuration *= 2;
        }
        return !roadPropertiesList.empty() && totalDuration > 0 && std::isfinite(totalDuration);
    };
    if (build(pathIds)) return true;
    const auto fallback = store.GetPathByRoadId(PathStore::kFallbackRoad);
    // When the fish was already on the fallback road, building the same list again would only fail
    // again.
    if (fallback != pathIds && build(fallback)) return true;
    roadPropertiesList.clear();
    totalDuration = 0;
    return false;
}

float FishMove::Wrap(float t) const {
    // Written as a negation so that a NaN duration is caught along with zero, either of which
    // would make fmod return NaN.
    if (!(totalDuration > 0)) return 0;
    float wrapped = std::fmod(t, totalDuration);
    // fmod keeps the sign of `t`: with a 24 s cycle, -3 stays -3 here and becomes 21.
    if (wrapped < 0) wrapped += totalDuration;
    return wrapped;
}

int FishMove::Locate(float t, float& into) const {
    into = Wrap(t);
    for (size_t i = 0; i < roadPropertiesList.size(); ++i) {
        // A time exactly on a path's end belongs to the next path: with paths of 10 s and 14 s, 10
        // gives index 1 and 0 s into it.
        if (into - roadPropertiesList[i].totalDuration < 0) return static_cast<int>(i);
        into -= roadPropertiesList[i].totalDuration;
    }
    into = 0;
    return 0;
}

int FishMove::RoadIndexAt(float t) const {
    float into = 0;
    return Locate(t, into);
}

FishPose FishMove::PositionAt(float t, std::vector<float>* speeds) const {
    if (roadPropertiesList.empty()) return {};
    float into = 0;
    const int index = Locate(t, into);
    return roadPropertiesList[static_cast<size_t>(index)].UpdatePosByTime(into, baseSpeed, speeds);
}

}  // namespace Vantora
