#pragma once
// MyAnimation: a sprite-frame animation of an image: one frame every `timePerTexture` seconds,
// each optionally at its own place (`pos`) and, unless `isChangeSize`, at its sprite's size. With
// `delayTime` above 0 it hides the image for a pause after each cycle and shows frame 0 when
// the pause is over. The first step, to frame 1, comes `timePerTexture` after the start.

#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class MyAnimation : public Platform::Component {
public:
    std::string Describe() const override { return "frame " + std::to_string(currentIndexTexture); }

    std::vector<Platform::SpritePtr> texture;
    float timePerTexture = 0.1f;
    Platform::Handle<Platform::Image> image;
    std::vector<Platform::Vector3> pos;
    bool isChangeSize = false;
    bool isChangePosition = false;
    float delayTime = 0;
    bool isDelay = false;
    float countTime = 0;
    int currentIndexTexture = 0;

protected:
    void Update() override;
};

}  // namespace Vurev
