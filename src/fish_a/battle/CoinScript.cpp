/*
 * Runs two independent effects on one image each frame: the spin, while isRotation is set, and the
 * fade, while radius is below 1. Pausing the rotation therefore does not stop a fade.
 */
#include "fish_a/battle/CoinScript.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void CoinScript::SetSize(float sizeImg) {
    size = sizeImg;
    if (Platform::Image* i = image.Get()) i->GetTransform()->SetLocalScale({size, size, size});
}

// Starting from 0 lets Update raise the progress to 1 over the duration; at the default 3 s, the
// coin is half transparent after 1.5 s.
void CoinScript::Show() { radius = 0; }

void CoinScript::ShowImg() {
    Platform::Image* i = image.Get();
    if (!i) return;
    i->SetAlpha(1);
    i->SetSprite(coinImg);
    i->GetTransform()->SetLocalScale({1, 1, 1});
}

void CoinScript::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    Platform::Image* i = image.Get();
    if (isRotation) {
        countTime += dt;
        if (countTime >= timePerTexture) {
            countTime = 0;
            if (++currentIndexTexture >= num) currentIndexTexture = 0;
            const auto count = static_cast<int32_t>(texture.size());
            if (i && currentIndexTexture < count) {
                i->SetSprite(texture[static_cast<size_t>(currentIndexTexture)]);
                i->GetTransform()->SetLocalScale({size, size, size});
            } else if (i && num + 1 - currentIndexTexture >= 0 && num + 1 - currentIndexTexture < count) {
                // With num 8 and five pictures, steps 0 to 4 show their own picture and steps 5, 6
                // and 7 show 4, 3 and 2 mirrored.
                i->SetSprite(texture[static_cast<size_t>(num + 1 - currentIndexTexture)]);
                i->GetTransform()->SetLocalScale({-size, size, size});  // the back of the coin
            }
        }
    }
    if (radius < 1) {
        radius += dt / duration;
        if (i) i->SetAlpha(1 - Platform::Mathf::Clamp01(radius));
    }
}

std::string CoinScript::Describe() const {
    return "coin picture " + std::to_string(currentIndexTexture) + (isRotation ? " spinning" : "");
}

}  // namespace Vurev
