#include "fish_a/screens/TweenManager.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

using Platform::Tween;
using Platform::Tweens;
using Platform::Vector3;

void TweenManager::Install() {
    ITweenService::maker = [](Platform::GameObject* node) -> ITweenService* {
        return node ? node->AddComponent<TweenManager>() : nullptr;
    };
}

Vector3 TweenManager::GetStartValue(const Platform::Transform* trans, const std::string& propName) {
    if (!trans) return {};
    if (propName == "localPosition") return trans->LocalPosition();
    if (propName == "position") return trans->Position();
    if (propName == "localScale") return trans->LocalScale();
    if (propName == "rotation") return trans->LocalEulerAngles();
    return {};
}

void TweenManager::ResetToStart(Platform::Transform* trans, const std::string& propName, Vector3 value) {
    if (!trans) return;
    if (propName == "localPosition") trans->SetLocalPosition(value);
    else if (propName == "position") trans->SetPosition(value);
    else if (propName == "localScale") trans->SetLocalScale(value);
    else if (propName == "rotation") trans->SetLocalEulerAngles(value);
}

void TweenManager::PlayTween(Platform::Transform* trans, TweenType tweenType, float endDelay, Vector3 startValue,
                             Vector3 endValue, float duration, float startDelay, Platform::Ease ease, int /*id*/,
                             TWEEN_LOOP loop, int countLoop, bool isRelative, const std::string& /*nameGroup*/,
                             bool isDestroyAfterComplete) {
    if (!trans) return;
    ResetToStart(trans, PropertyName(tweenType), startValue);
    if (isDestroyAfterComplete)
        effectCollection.AddEffect(EffectData(trans->GetGameObject(), duration, startDelay, endDelay, loop, countLoop));
    Tween tween = TweenOf(trans, tweenType, endValue, duration);
    tween.SetEase(ease).SetRelative(isRelative).SetDelay(startDelay);
    // An undelayed tween starts from the value written now, even when a later call (a second leg
    // of the same object) writes its own start value before the first frame; a delayed one reads
    // the property when its delay is over.
    if (startDelay <= 0) tween.ChangeStartValue(startValue);
    if (IsLoop(loop)) tween.SetLoops(countLoop, ManagerLoopKind(loop));
}

void TweenManager::Update() { effectCollection.CountDown(static_cast<float>(Platform::Time::deltaTime())); }

}  // namespace Vurev
