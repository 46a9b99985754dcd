/*
 * Plays towards one value: callback and optional reset first, then the tween is created and
 * configured.
 */
#include "fish_b/views/tween/VantoraTweenTo.h"

#include "platform/engine/animation/Tween.h"

namespace Vantora {

void VantoraTweenTo::PlayTween(std::function<void()> finishDelegate) {
    BeginPlay(std::move(finishDelegate));
    Platform::Tween tween = Leg(to, duration);
    Configure(tween);
}

}  // namespace Vantora
