#pragma once
// ExploreControl: an animated explosion that returns to the pool once it has played 0.7 s.

#include "fish_a/battle/TimedEffect.h"
#include "platform/engine/animation/Animator.h"

namespace Vurev {

class ExploreControl : public TimedEffect {
public:
    void Init();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(aniMain); }

    Platform::Handle<Platform::Animator> aniMain;
    float timeLife = 0.7f;

protected:
    void Update() override;
};

}  // namespace Vurev
