/*
 * Carries the shared steps of the tween components. Awake turns the template's settings into
 * library values, Start may play, and a subclass's PlayTween calls BeginPlay before it builds its
 * motion from Leg and Configure or from PlayPath. Both ways end in OnFinish through a handle to
 * the component. Property, supplied by the subclass, picks the transform value that is written and
 * animated.
 */
#include "fish_b/views/tween/VantoraMyTween.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

void VantoraMyTween::Awake() {
    // The loop setting is translated once, here; changing `loop` later does not alter how plays
    // loop, since they read `isLoop` and `loopType`.
    isLoop = loop != TWEEN_LOOP::NONE;
    if (isLoop) loopType = SwitchTween::SwitchLoopType(loop);
    propName = SwitchTween::PropName(Property());
}

void VantoraMyTween::Start() {
    if (playOnAwake) PlayTween();
}

// The base version starts no tween; subclasses override it and add the motion after BeginPlay.
void VantoraMyTween::PlayTween(std::function<void()> finishDelegate) { BeginPlay(std::move(finishDelegate)); }

void VantoraMyTween::BeginPlay(std::function<void()> finishDelegate) {
    if (finishDelegate) onFinish = std::move(finishDelegate);
    // Takes effect at once, so with a start delay the object waits at its reset value.
    if (resetToStart) ResetToStart();
}

void VantoraMyTween::OnFinish() {
    if (!onFinish) return;
    // The call runs on a copy because the callback may play this component again and assign
    // `onFinish`, which would otherwise destroy the function while it is running.
    auto callback = onFinish;
    callback();
    onFinish = nullptr;
}

// Works by transform, so tweens that other code started on the same transform stop too. A pending
// `onFinish` stays and runs at a later completion unless a new callback replaces it.
void VantoraMyTween::KillTween() { Platform::Tweens::Kill(GetTransform()); }

void VantoraMyTween::SetProperty(Platform::Vector3 value) {
    auto* t = GetTransform();
    switch (Property()) {
        case TweenType::localPosition: t->SetLocalPosition(value); break;
        case TweenType::position: t->SetPosition(value); break;
        case TweenType::localScale: t->SetLocalScale(value); break;
        case TweenType::rotation: t->SetLocalEulerAngles(value); break;
    }
}

void VantoraMyTween::Configure(Platform::Tween& tween) {
    if (isLoop) tween.SetLoops(countLoop, loopType);
    // The tween can outlive the component; the handle then yields null and the completion does
    // nothing.
    auto self = Platform::Handle<VantoraMyTween>(this);
    tween.SetEase(SwitchTween::SwitchEaseType(type)).SetRelative(isRelative).SetDelay(startDelay).OnComplete([self] {
        if (auto* s = self.Get()) s->OnFinish();
    });
}

Platform::Tween VantoraMyTween::Leg(Platform::Vector3 value, float seconds) {
    auto* t = GetTransform();
    switch (Property()) {
        case TweenType::localPosition: return Platform::Tweens::LocalMove(t, value, seconds);
        case TweenType::position: return Platform::Tweens::Move(t, value, seconds);
        case TweenType::localScale: return Platform::Tweens::Scale(t, value, seconds);
        case TweenType::rotation: return Platform::Tweens::Rotate(t, value, seconds, Platform::RotateMode::Fast);
    }
    return {};
}

// Points and durations pair up by index: durations 1, 2 and 0.5 make a path of 3.5 s after the
// start delay. Surplus durations are ignored; a point without one logs an error and returns before
// Play is called.
void VantoraMyTween::PlayPath(const std::vector<Platform::Vector3>& points, const std::vector<float>& listDuration) {
    Platform::Sequence sequence;
    auto self = Platform::Handle<VantoraMyTween>(this);
    sequence.SetDelay(startDelay);
    sequence.OnComplete([self] {
        if (auto* s = self.Get()) s->OnFinish();
    });
    for (size_t i = 0; i < points.size(); ++i) {
        if (i >= listDuration.size()) {
            Platform::Log::Error(GetGameObject()->Path() + ": tween path point " + std::to_string(i) + " has no duration");
            return;
        }
        Platform::Tween segment = Leg(points[i], listDuration[i]);
        segment.SetRelative(isRelative);
        sequence.Append(segment);
        sequence.SetEase(SwitchTween::SwitchEaseType(type));
    }
    if (isLoop) sequence.SetLoops(countLoop, loopType);
    sequence.Play();
}

std::string VantoraMyTween::Describe() const {
    std::string s = propName;
    if (!nickName.empty()) s += " \"" + nickName + "\"";
    return s;
}

}  // namespace Vantora
