#include "fish_a/screens/TweenAlpha.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

void TweenAlpha::Update() {
    if (!isPlay || duration <= 0) return;
    const float step = static_cast<float>(Platform::Time::deltaTime()) / duration;
    if (isScale) {
        ratio += step;
        if (ratio >= 1) isScale = false;
    } else {
        ratio -= step;
        if (ratio <= 0) isScale = true;
    }
    if (Platform::Image* shown = image.Get()) {
        Platform::Color colour = shown->GetColor();
        colour.a = ratio;
        shown->SetColor(colour);
    }
}

}  // namespace Vurev
