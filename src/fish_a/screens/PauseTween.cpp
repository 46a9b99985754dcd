/*
 * Starts a delayed play on each enable. On disable it kills by the tween component's transform,
 * since PlayTween hands back no tween to keep.
 */
#include "fish_a/screens/PauseTween.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void PauseTween::OnEnable() { StartCoroutine(PlayAfterShow()); }

Platform::Routine PauseTween::PlayAfterShow() {
    co_await Platform::WaitForSeconds(0.01);
    if (MyTween* tween = myTween.Get()) tween->PlayTween();
}

void PauseTween::OnDisable() {
    if (MyTween* tween = myTween.Get()) Platform::Tweens::Kill(tween->GetTransform());
}

}  // namespace Vurev
