#pragma once
// AnimationScript: a looping sprite animation of an image, one frame every 0.5 s from frame 0.

#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class AnimationScript : public Platform::Component {
public:
    static constexpr double kSecondsPerFrame = 0.5;
    std::string Describe() const override { return "frame " + std::to_string(index); }

    std::vector<Platform::SpritePtr> spriteArray;
    Platform::Handle<Platform::Image> animationImage;
    int index = 0;

protected:
    void Start() override;

private:
    void Show();
};

}  // namespace Vurev
