/*
 * Plays a linear tween of one transform property from a start to an end value, and can hand the
 * object to a list of timed effects. PlayTween does the setup; Update counts that list down with
 * the frame time, so the timed part advances only while this component is updated.
 */
#include "fish_a/battle/TableTweens.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

using Platform::Tween;
using Platform::Tweens;
using Platform::Vector3;

namespace {

void Set(Platform::Transform* t, TweenType type, Vector3 v) {
    switch (type) {
        case TweenType::localPosition: return t->SetLocalPosition(v);
        case TweenType::position: return t->SetPosition(v);
        case TweenType::localScale: return t->SetLocalScale(v);
        case TweenType::rotation: return t->SetEulerAngles(v);
    }
}

Tween Make(Platform::Transform* t, TweenType type, Vector3 to, float duration) {
    switch (type) {
        case TweenType::localPosition: return Tweens::LocalMove(t, to, duration);
        case TweenType::position: return Tweens::Move(t, to, duration);
        case TweenType::localScale: return Tweens::Scale(t, to, duration);
        // Rotation leaves the switch so that the function ends in a return for whatever value
        // comes in. The mode is meant for turns beyond 360 degrees, such as 0 to 720.
        case TweenType::rotation: break;
    }
    return Tweens::Rotate(t, to, duration, Platform::RotateMode::FastBeyond360);
}

}  // namespace

void TableTweens::PlayTween(Platform::Transform* transform, TweenType tweenType, Vector3 startValue, Vector3 endValue,
                            float duration, float startDelay, bool isDestroyAfterComplete) {
    if (!transform) return;
    // The start value is applied at once, so that a delayed tween shows it while it waits.
    Set(transform, tweenType, startValue);
    Tween tween = Make(transform, tweenType, endValue, duration);
    tween.SetEase(Platform::Ease::Linear);
    // Without a delay the tween begins now, from the start value; a delayed one from wherever the
    // property is when its delay is over.
    if (startDelay > 0) tween.SetDelay(startDelay);
    else tween.ChangeStartValue(startValue);
    // The effect gets the tween's own duration and delay, so both cover the same time: a delay of
    // 0.5 s and a duration of 1 s make 1.5 s in all.
    if (isDestroyAfterComplete)
        effectCollection.AddEffect(EffectData(transform->GetGameObject(), duration, startDelay, 0, TWEEN_LOOP::NONE, -1));
}

void TableTweens::Update() { effectCollection.CountDown(static_cast<float>(Platform::Time::deltaTime())); }

}  // namespace Vurev
