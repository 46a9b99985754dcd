/*
 * Keeps pooled objects with the seconds each has left and hands an object to ObjectPool when its
 * time is up. AddEffect folds loops and delays into that one number, so CountDown only has to
 * subtract the frame time.
 */
#include "fish_a/battle/EffectCollection.h"

#include "fish_a/battle/FrameAnimation.h"
#include "fish_a/battle/ObjectPool.h"

namespace Vurev {

void EffectCollection::AddEffect(EffectData effectData) {
    if (effectData.loop != TWEEN_LOOP::NONE) {
        if (effectData.countLoop == -1) return;  // an endless effect never ends by time
        // Three loops of 2 s with 0.5 s before and 1 s after make 7.5 s; the delays count once,
        // not per loop.
        effectData.duration = static_cast<float>(effectData.countLoop) * effectData.duration + effectData.startDelay +
                              effectData.endDelay;
    } else {
        effectData.duration += effectData.startDelay + effectData.endDelay;
    }
    list.push_back(std::move(effectData));
}

void EffectCollection::RemoveEffect(size_t index) {
    if (index >= list.size()) return;
    // Read before the erase, which destroys the entry's handle. It is null when the object is
    // already gone, and then only the entry goes.
    Platform::GameObject* object = list[index].obj.Get();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (object) ObjectPool::Recycle(object);
}

void EffectCollection::CountDown(float deltaSeconds) {
    for (size_t i = list.size(); i-- > 0;) {
        list[i].duration -= deltaSeconds;
        if (list[i].duration <= 0) {
            RemoveEffect(i);
            return;
        }
    }
}

std::string EffectCollection::Describe() const {
    std::string text = "timed " + std::to_string(list.size());
    for (const EffectData& entry : list) {
        const Platform::GameObject* object = entry.obj.Get();
        text += std::string(" | ") + (object ? object->Name() : "gone") + " back in " + TwoDecimals(entry.duration) + " s";
    }
    return text;
}

}  // namespace Vurev
