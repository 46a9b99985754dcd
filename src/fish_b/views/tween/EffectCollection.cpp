/*
 * Keeps records of borrowed objects, with durations turned into whole lifetimes, and returns each
 * object to ObjectPoolManager as its record is removed.
 */
#include "fish_b/views/tween/EffectCollection.h"

#include "fish_b/views/scene/ObjectPoolManager.h"

namespace Vantora {

void EffectCollection::AddEffect(EffectData record) {
    if (record.loop == TWEEN_LOOP::NONE) {
        record.duration += record.startDelay + record.endDelay;
    } else {
        if (record.countLoop == -1) return;
        // Duration 2, count 3 and delays 0.5 and 1 give 3 × 2 + 1.5 = 7.5.
        record.duration = static_cast<float>(record.countLoop) * record.duration + record.startDelay + record.endDelay;
    }
    effects_.push_back(std::move(record));
}

void EffectCollection::RemoveEffect(size_t index) {
    if (index >= effects_.size()) return;
    Platform::Handle<Platform::GameObject> obj = effects_[index].obj;
    effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* go = obj.Get()) ObjectPoolManager::Inst().RemoveEffect(go);
}

void EffectCollection::ClearAllEffect() {
    while (!effects_.empty()) RemoveEffect(effects_.size() - 1);
}

}  // namespace Vantora
