/*
 * Shows one of two board pictures, depending on whether the seat is the viewer's own, and steps
 * the own board's size pulse from Update.
 */
#include "fish_b/views/table/ApprehendUI.h"

#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

void ApprehendUI::Awake() {
    imageIsMainPlayer = PelumoUtils::FindChildByName<Platform::Image>(GetGameObject(), "ImgBoardPlayer");
    imageIsOtherPlayer = PelumoUtils::FindChildByName<Platform::Image>(GetGameObject(), "ImgBoardOtherPlayer");
}

// Call it after Awake has found the pictures; before that only the pulse flag takes effect.
// Clearing the wait lets the next Update step at once.
void ApprehendUI::SetUIPlayer(bool own) {
    if (imageIsMainPlayer) imageIsMainPlayer->GetGameObject()->SetActive(own);
    if (imageIsOtherPlayer) imageIsOtherPlayer->GetGameObject()->SetActive(!own);
    pulsing_ = own;
    wait_ = 0;
}

void ApprehendUI::Update() {
    if (!pulsing_) return;
    const float dt = TableSprites::DeltaTime();
    // One step, then a pause of 0.05 s before the next.
    wait_ -= dt;
    if (wait_ > 0) return;
    wait_ = 0.05f;
    // Only this frame's time counts, not the pause: frames of 0.02 s add 0.04, so one direction
    // takes 25 steps and well over a second.
    progressEffectPlayer += dt / TIME_SCALE;
    if (progressEffectPlayer >= 1) {
        progressEffectPlayer = 0;
        isScaleEffectPlayer = !isScaleEffectPlayer;
    }
    // Halfway through either direction the scale is 1.1, and both meet at the turning points, so
    // the flip causes no jump.
    const float s = isScaleEffectPlayer ? Platform::Mathf::Lerp(1, 1.2f, progressEffectPlayer)
                                        : Platform::Mathf::Lerp(1.2f, 1, progressEffectPlayer);
    if (imageIsMainPlayer) imageIsMainPlayer->GetTransform()->SetLocalScale({s, s, s});
}

}  // namespace Vantora
