/*
 * Swaps a net's single picture by a number counted from 1; a number outside the list changes
 * nothing.
 */
#include "fish_a/battle/SnareImgControl.h"

#include "platform/engine/core/Transform.h"

namespace Vurev {

void SnareImgControl::Init(int32_t index) {
    Platform::Image* image = snareImg.Get();
    if (!image || index < 1 || index > static_cast<int32_t>(snareSprite.size())) return;
    image->SetSprite(snareSprite[static_cast<size_t>(index - 1)]);
    image->GetTransform()->SetSizeDelta({128, 128});
}

}  // namespace Vurev
