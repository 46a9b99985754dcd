/*
 * Turns the component's settings into one engine tween, at start or on a call, and leads its
 * completion back to the stored events. The completion holds a handle and not a pointer, so a
 * tween that outlives the component finds nothing to call.
 */
#include "fish_a/screens/MyBaseDoTween.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void MyBaseDoTween::Start() {
    if (playOnAwake) PlayTween();
}

void MyBaseDoTween::PlayTween(Events finishDelegate) {
    if (!finishDelegate.empty()) onFinish = std::move(finishDelegate);
    Platform::Transform* t = GetTransform();
    Platform::Tween tween;
    switch (type) {
        case TweenType::rotation:
            // Adds the angles around the local axes, unlike the other components' shortest way.
            tween = Platform::Tweens::LocalRotate(t, to, duration, Platform::RotateMode::LocalAxisAdd);
            break;
        case TweenType::localPosition:
        case TweenType::position:
        case TweenType::localScale: tween = TweenOf(t, type, to, duration); break;
        default: return;
    }
    tween.SetDelay(startDelay).SetLoops(countLoop, EngineLoopKind(loop)).SetEase(typeMove).SetRelative(isRelative);
    tween.ChangeStartValue(from);
    Platform::Handle<MyBaseDoTween> self(this);
    tween.OnComplete([self] {
        if (MyBaseDoTween* s = self.Get()) s->OnFinish();
    });
}

void MyBaseDoTween::OnFinish() {
    if (onFinish.empty()) return;
    // The list is moved out before it runs, so an event may call PlayTween with a new list without
    // changing the one being looped over or having the new one cleared.
    Events events = std::move(onFinish);
    onFinish.clear();
    for (auto& event : events)
        if (event) event();
}

}  // namespace Vurev
