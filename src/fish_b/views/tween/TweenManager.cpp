/*
 * Starts property tweens for callers that only have a transform and values. A play makes the
 * effect collection if needed, hands it to the scene's TweenTime, writes the start value,
 * registers the object when it is to be given back, and only then starts and configures the engine
 * tween. The collection belongs to the one manager, while TweenTime does the counting and the
 * removal.
 */
#include "fish_b/views/tween/TweenManager.h"

#include "fish_b/views/tween/TweenTime.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

using Platform::Tween;
using Platform::Tweens;
using Platform::Vector3;

TweenManager& TweenManager::Instance() {
    static TweenManager inst;
    return inst;
}

Vector3 IMyTween::GetStartValue(const Platform::Transform* trans, TWEEN_TYPE tweenType) {
    // A null transform and a type of none both give a default vector, which the caller cannot tell
    // from a property that really has that value.
    if (!trans) return {};
    switch (tweenType) {
        case TWEEN_TYPE::localPosition: return trans->LocalPosition();
        case TWEEN_TYPE::position: return trans->Position();
        case TWEEN_TYPE::localScale: return trans->LocalScale();
        // Rotation is read as local Euler angles, the same form ResetToStart writes, so a value
        // read here can be put back unchanged.
        case TWEEN_TYPE::rotation: return trans->LocalEulerAngles();
        default: return {};
    }
}

void TweenManager::ResetToStart(Platform::Transform* trans, TWEEN_TYPE tweenType, Vector3 startValue) {
    if (!trans) return;
    switch (tweenType) {
        case TWEEN_TYPE::localPosition: trans->SetLocalPosition(startValue); break;
        case TWEEN_TYPE::position: trans->SetPosition(startValue); break;
        case TWEEN_TYPE::localScale: trans->SetLocalScale(startValue); break;
        case TWEEN_TYPE::rotation: trans->SetLocalEulerAngles(startValue); break;
        default: break;
    }
}

void TweenManager::FadeOut(Platform::Transform* trans, float interval) { Tweens::Move(trans, {1, 1, 1}, interval); }

void TweenManager::PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Vector3 startValue,
                             Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int /*id*/,
                             TWEEN_LOOP loop, int countLoop, bool isRelative, const std::string& /*nameGroup*/,
                             bool isDestroyAfterComplete) {
    if (!effectCollection_) effectCollection_ = std::make_unique<EffectCollection>();
    // Repeated on every play: Instance may have just made a new TweenTime, whose pointers are null
    // until this call.
    TweenTime::Instance()->SetUp(this, effectCollection_.get());
    const Platform::Ease ease = SwitchTween::SwitchEaseType(easeType);
    if (!trans) return;
    // Written now and not when the delay ends, so during `startDelay` the object already stands at
    // its start value.
    ResetToStart(trans, tweenType, startValue);
    if (isDestroyAfterComplete)
        effectCollection_->AddEffect(EffectData(trans->GetGameObject(), duration, startDelay, endDelay, loop, countLoop));
    Tween tween;
    switch (tweenType) {
        case TWEEN_TYPE::localPosition: tween = Tweens::LocalMove(trans, endValue, duration); break;
        case TWEEN_TYPE::position: tween = Tweens::Move(trans, endValue, duration); break;
        case TWEEN_TYPE::localScale: tween = Tweens::Scale(trans, endValue, duration); break;
        case TWEEN_TYPE::rotation: tween = Tweens::Rotate(trans, endValue, duration, Platform::RotateMode::Fast); break;
        default: return;
    }
    tween.SetEase(ease).SetRelative(isRelative).SetDelay(startDelay);
    // NONE has no counterpart among the library's loop modes, so it must not reach the cast in
    // SwitchLoopType; `countLoop` is then left unused by the tween.
    if (loop != TWEEN_LOOP::NONE) tween.SetLoops(countLoop, SwitchTween::SwitchLoopType(loop));
}

}  // namespace Vantora
