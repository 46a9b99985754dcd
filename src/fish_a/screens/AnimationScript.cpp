/*
 * Steps an image through its sprites on a repeating timer, wrapping to the first after the last.
 */
#include "fish_a/screens/AnimationScript.h"

namespace Vurev {

void AnimationScript::Start() {
    index = 0;
    Show();
    InvokeRepeating("ChangeImage", kSecondsPerFrame, kSecondsPerFrame, [this] {
        // An empty list would make the modulo below divide by zero.
        if (spriteArray.empty()) return;
        index = (index + 1) % static_cast<int>(spriteArray.size());
        Show();
    });
}

void AnimationScript::Show() {
    Platform::Image* image = animationImage.Get();
    if (image && index < static_cast<int>(spriteArray.size())) image->SetSprite(spriteArray[static_cast<size_t>(index)]);
}

}  // namespace Vurev
