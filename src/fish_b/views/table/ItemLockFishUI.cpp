/*
 * Alternates a visible pulse of `time` seconds with a pause run at double rate, 0.7 s and 0.35 s
 * by default.
 */
#include "fish_b/views/table/ItemLockFishUI.h"

#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

void ItemLockFishUI::Update() {
    const float dt = TableSprites::DeltaTime();
    progress += (isScaleTurn ? 2 * dt : dt) / time;
    if (progress >= 1) {
        progress = 0;
        isScaleTurn = !isScaleTurn;
    }
    // During the pause nothing is written, so the marker keeps the scale and alpha of the last
    // pulse frame, close to 1.
    if (isScaleTurn) return;
    GetTransform()->SetLocalScale(Platform::Vector3::Lerp({2, 2, 1}, {1, 1, 1}, progress));
    if (auto* image = GetGameObject()->GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, progress});
}

}  // namespace Vantora
