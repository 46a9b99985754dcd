/*
 * Scrolls a card strip while IsRunning is set; SetBlur must follow a change of that flag, as
 * Update leaves the blur alone.
 */
#include "minigames/spin/mini_poker/SpinCardRunning.h"

#include "platform/engine/core/Transform.h"

void SpinCardRunning::SetBlur() {
    if (auto* blur = Blur.Get()) blur->SetActive(IsRunning);
}

void SpinCardRunning::Update() {
    if (!IsRunning) return;
    Platform::Transform* t = GetTransform();
    float y = t->LocalPosition().y - Step;
    if (y <= Bottom) y = Top;
    t->SetLocalPosition({0, y, 0});
}
