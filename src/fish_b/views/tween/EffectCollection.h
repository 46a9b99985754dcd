#pragma once
// EffectCollection: the objects waiting to go back to their pools, newest last. Registration
// works out each one's lifetime; an endless loop is never registered.

#include <vector>

#include "fish_b/views/tween/EffectData.h"

namespace Vantora {

class EffectCollection {
public:
    // NONE: duration + both delays; a loop of count -1: dropped; else count × duration + both delays.
    void AddEffect(EffectData record);
    // Gives the record's object, when it still exists, back to its pool and drops the record.
    void RemoveEffect(size_t index);
    // RemoveEffect for every record, last to first.
    void ClearAllEffect();

    std::vector<EffectData>& Effects() { return effects_; }
    const std::vector<EffectData>& Effects() const { return effects_; }

private:
    std::vector<EffectData> effects_;
};

}  // namespace Vantora
