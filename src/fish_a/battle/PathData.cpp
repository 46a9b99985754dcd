/*
 * Turns a stored path into the lists a fish swims by, in swimming order. Init can be called again,
 * as it empties the lists first.
 */
#include "fish_a/battle/PathData.h"

#include "fish_a/battle/PathStore.h"

namespace Vurev {

PathData::PathData(int32_t pathId, float timeScale, float bend, const PathStore& store)
    : id(pathId), duration(timeScale), radius(bend) {
    Init(store);
}

bool PathData::Init(const PathStore& store) {
    listTarget.clear();
    listRadius.clear();
    listDuration.clear();
    bool mirrored = false;
    // Called only for the direction; Element maps the id to its key itself.
    PathStore::TableKey(id, mirrored);
    const PathElement* p = store.Element(id);
    if (!p) return false;
    const size_t n = p->x.size();
    const float bend = radius * 50;
    for (size_t j = 0; j < n; ++j) {
        const size_t i = mirrored ? n - 1 - j : j;
        listTarget.push_back({static_cast<float>(p->x[i]), static_cast<float>(p->y[i])});
    }
    // Backwards each array is walked from its last entry, as every client does.
    for (size_t j = 0; j < p->radius.size(); ++j) {
        // A stored 100 with a fish's bend of 1 gives 100 + 50 = 150, or -150 backwards: the normal
        // flips with the direction, so the sign must flip to keep the same curve.
        const float r = p->radius[mirrored ? p->radius.size() - 1 - j : j] + bend;
        listRadius.push_back(mirrored ? -r : r);
    }
    // Stored times are tenths of a second: 25 at time scale 2 gives 5 s.
    for (size_t j = 0; j < p->duration.size(); ++j)
        listDuration.push_back(p->duration[mirrored ? p->duration.size() - 1 - j : j] / 10 * duration);
    return true;
}

}  // namespace Vurev
