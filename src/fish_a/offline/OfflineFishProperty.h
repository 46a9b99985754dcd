#pragma once
// OfflineFishProperty: one fish record of an offline wave: what it is, when it is released
// (seconds after its wave), the paths of its road and how it swims them.

#include <cstdint>
#include <vector>

namespace Vurev {

struct OfflineFishProperty {
    int32_t fishId = 0;
    int32_t fishTypeID = 0;
    float timeDelay = 0;
    std::vector<int32_t> pathArray;
    float timeMove = 0;
    float radius = 0;
    float startTime = 0;  // seconds counted while waiting for release
    float healthFish = 1;
};

}  // namespace Vurev
