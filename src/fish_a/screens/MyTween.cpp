/*
 * Holds the play logic shared by the tween components. A derived PlayTween first calls the base
 * one, which stores the finish action and may reset the property, and then starts a single tween
 * or a path. Both kinds end in the same completion callback, which leads to OnFinish.
 */
#include "fish_a/screens/MyTween.h"

#include "fish_a/screens/TweenManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector3;

void MyTween::Awake() {
    // The plays read isLoop and loopType, not `loop`, so a change of `loop` after this point does
    // not reach them.
    isLoop = loop != TWEEN_LOOP::NONE;
    if (isLoop) loopType = static_cast<int>(loop);
    propName = PropertyName(Property());
}

void MyTween::Start() {
    if (playOnAwake) PlayTween();
}

void MyTween::PlayTween(Action finishDelegate) {
    if (finishDelegate) onFinish = std::move(finishDelegate);
    if (resetToStart) ResetToStart();
}

void MyTween::ResetToStart() { SetProperty(from); }

void MyTween::OnFinish() {
    if (!onFinish) return;
    // Moved out and cleared before the call, so the action may start a new play with its own
    // finish action and that one is kept.
    Action action = std::move(onFinish);
    onFinish = nullptr;
    action();
}

std::vector<MyTween*> MyTween::WithNickName(const Platform::GameObject* object, const std::string& nickName) {
    std::vector<MyTween*> found;
    if (!object) return found;
    for (MyTween* tween : object->GetComponents<MyTween>())
        if (tween->nickName == nickName) found.push_back(tween);
    return found;
}

int MyTween::PlayByNickName(const Platform::GameObject* object, const std::string& nickName, Action finishDelegate) {
    const std::vector<MyTween*> tweens = WithNickName(object, nickName);
    // Each match gets its own copy of the action: with three tweens of the name that all complete,
    // it runs three times.
    for (MyTween* tween : tweens) tween->PlayTween(finishDelegate);
    return static_cast<int>(tweens.size());
}

void MyTween::SetProperty(Vector3 value) { TweenManager::ResetToStart(GetTransform(), PropertyName(Property()), value); }

Platform::Tween MyTween::Leg(Vector3 value, float seconds) { return TweenOf(GetTransform(), Property(), value, seconds); }

MyTween::Action MyTween::Completion() {
    // The handle is looked up only when the tween completes, so a destroyed component is skipped.
    Platform::Handle<MyTween> self(this);
    return [self] {
        if (MyTween* tween = self.Get()) tween->OnFinish();
    };
}

void MyTween::PlaySingle(Vector3 to) {
    Platform::Tween tween = Leg(to, duration);
    // Without a loop setting countLoop is not handed over at all, so its default of -1 has no
    // effect.
    if (isLoop) tween.SetLoops(countLoop, EngineLoopKind(loopType));
    tween.SetEase(type).SetRelative(isRelative).SetDelay(startDelay).OnComplete(Completion());
}

void MyTween::PlayPath(const std::vector<Vector3>& points, const std::vector<float>& listDuration) {
    // Spare durations are ignored: 3 points with 4 durations play three legs, while 3 points with
    // 2 durations are refused before any tween is made.
    if (listDuration.size() < points.size()) {
        // Each point needs its leg's time; a path set up without them is not played.
        Platform::Log::Error(GetGameObject()->Path() + ": tween path has " + std::to_string(points.size()) +
                             " points and " + std::to_string(listDuration.size()) + " durations");
        return;
    }
    Platform::Sequence sequence;
    sequence.SetDelay(startDelay);
    sequence.OnComplete(Completion());
    for (size_t i = 0; i < points.size(); ++i) {
        // The legs run evenly: only the whole path's time line is eased.
        Platform::Tween leg = Leg(points[i], listDuration[i]);
        leg.SetEase(Platform::Ease::Linear).SetRelative(isRelative);
        sequence.Append(leg);
    }
    sequence.SetEase(type).SetRelative(isRelative);
    if (isLoop) sequence.SetLoops(countLoop, EngineLoopKind(loopType));
    sequence.Play();
}

std::string MyTween::Describe() const {
    std::string text = propName;
    if (!nickName.empty()) text += " \"" + nickName + "\"";
    return text;
}

}  // namespace Vurev
