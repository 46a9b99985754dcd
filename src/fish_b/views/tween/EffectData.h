#pragma once
// EffectData: an object to give back to its pool once its tween's time is up. After
// EffectCollection::AddEffect, `duration` is the time left.

#include "fish_b/views/tween/TweenCodes.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

struct EffectData {
    EffectData(Platform::GameObject* o, float d) : obj(o), duration(d) {}
    EffectData(Platform::GameObject* o, float d, float start, float end, TWEEN_LOOP l, int count)
        : obj(o), duration(d), loop(l), countLoop(count), startDelay(start), endDelay(end) {}

    Platform::Handle<Platform::GameObject> obj;
    float duration = 0;
    TWEEN_LOOP loop = TWEEN_LOOP::NONE;
    int countLoop = -1;
    float startDelay = 0;
    float endDelay = 0;
};

}  // namespace Vantora
