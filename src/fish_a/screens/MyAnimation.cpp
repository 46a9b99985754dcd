/*
 * Drives a frame timer that restarts from zero at each step, so one update advances at most one
 * frame however long it took.
 */
#include "fish_a/screens/MyAnimation.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void MyAnimation::Update() {
    countTime += static_cast<float>(Platform::Time::deltaTime());
    Platform::Image* shown = image.Get();
    if (isDelay) {
        if (countTime > delayTime) {
            isDelay = false;
            if (shown) shown->SetEnabled(true);
            countTime = 0;
        }
        return;
    }
    if (countTime < timePerTexture || texture.empty()) return;
    countTime = 0;
    ++currentIndexTexture;
    bool pauseBegins = false;
    if (currentIndexTexture >= static_cast<int>(texture.size())) {
        currentIndexTexture = 0;
        // The wrap to frame 0 starts the pause. The sprite is still set below before the image is
        // hidden, so frame 0 is already in place when the pause ends.
        if (delayTime > 0) pauseBegins = isDelay = true;
    }
    if (!shown) return;
    const size_t frame = static_cast<size_t>(currentIndexTexture);
    shown->SetSprite(texture[frame]);
    // A frame without a place of its own stays where it is.
    if (isChangePosition && frame < pos.size()) shown->GetTransform()->SetLocalPosition(pos[frame]);
    if (!isChangeSize) shown->SetNativeSize();
    if (pauseBegins) shown->SetEnabled(false);
}

}  // namespace Vurev
