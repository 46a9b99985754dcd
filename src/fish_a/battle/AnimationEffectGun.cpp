/*
 * Restarts the picture sequence from its first frame on every gun change, or stops it and hides
 * the image on a reset.
 */
#include "fish_a/battle/AnimationEffectGun.h"

#include "platform/engine/core/GameObject.h"

namespace Vurev {

void AnimationEffectGun::ShowImage() {
    // The old run must end before index and progress go back to zero, or two runs would drive the
    // same image.
    StopAllCoroutines();
    index = 0;
    progress = 0;
    ShowFirstFrame(animationImage.Get(), spriteArray, false);
    StartCoroutine(PlayFrames(animationImage, spriteArray, duration, index, progress));
}

void AnimationEffectGun::Reset() {
    StopAllCoroutines();
    if (Platform::Image* image = animationImage.Get()) image->GetGameObject()->SetActive(false);
}

std::string AnimationEffectGun::Describe() const {
    const Platform::Image* image = animationImage.Get();
    return image && image->GetGameObject()->ActiveSelf() ? "gun change picture " + std::to_string(index + 1) : "";
}

}  // namespace Vurev
