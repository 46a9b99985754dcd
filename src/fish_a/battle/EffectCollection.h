#pragma once
// EffectCollection: the table's list of timed effect objects. Each entry waits out its time and
// then its object goes back to the pool; endless entries are never added. The list is counted
// down once a frame from its last entry to its first, and at most one object leaves a frame.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"

namespace Vurev {

enum class TWEEN_LOOP : int32_t { NONE = 0, Restart = 1, Yoyo = 2, Incremental = 3 };

struct EffectData {
    EffectData() = default;
    EffectData(Platform::GameObject* object, float seconds) : obj(object), duration(seconds) {}
    EffectData(Platform::GameObject* object, float seconds, float delayBefore, float delayAfter, TWEEN_LOOP loopType,
               int32_t loops)
        : obj(object), duration(seconds), loop(loopType), countLoop(loops), startDelay(delayBefore),
          endDelay(delayAfter) {}

    Platform::Handle<Platform::GameObject> obj;
    float duration = 0;  // seconds left
    TWEEN_LOOP loop = TWEEN_LOOP::NONE;
    int32_t countLoop = -1;  // -1: endless
    float startDelay = 0, endDelay = 0;
};

class EffectCollection {
public:
    void AddEffect(EffectData effectData);
    // Returns the entry's object to the pool (destroyed when no pool knows it) and drops the entry.
    void RemoveEffect(size_t index);
    // One frame of `deltaSeconds`: the walk from the end stops at the first entry that runs out.
    void CountDown(float deltaSeconds);
    // Forgets every entry without returning its object.
    void Clear() { list.clear(); }
    std::string Describe() const;

    std::vector<EffectData> list;
};

}  // namespace Vurev
