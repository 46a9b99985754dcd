#pragma once
// AnimationEffectGun: the gun-change animation at a seat's gun, 0.2 s a picture; a new change
// restarts it.

#include <cstdint>
#include <string>

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class AnimationEffectGun : public Platform::Component {
public:
    void ShowImage();
    // Stops and hides.
    void Reset();
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(animationImage); }
    std::string Describe() const override;

    SpriteList spriteArray;
    Platform::Handle<Platform::Image> animationImage;
    float duration = 0.2f;
    int32_t index = 0;
    float progress = 0;
};

}  // namespace Vurev
