#pragma once
// MyTween: the base of the tween components placed on scene objects (a move, turn or scale to one
// value, or through a path of values). The settings are the object's; with `playOnAwake` it plays
// once when the object starts. Each play makes a new engine tween and stops none before it. A
// play may bring a finish action, which replaces `onFinish`; `onFinish` runs once at the next
// completion and is then cleared. The popups play their tweens by nickname ("Show", "Hide").
//
// The loop setting is handed to the engine unchanged (not as the manager's n - 1): Restart plays
// as yoyo, Yoyo as incremental, and Incremental (3) as incremental too (see EngineLoopKind).

#include <functional>
#include <string>
#include <vector>

#include "fish_a/screens/TweenType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class MyTween : public Platform::Component {
public:
    using Action = std::function<void()>;

    // A given action replaces `onFinish`; then the property jumps to `from` when `resetToStart`,
    // and the tween starts.
    virtual void PlayTween(Action finishDelegate = nullptr);
    // Sets the property to `from`.
    virtual void ResetToStart();
    virtual void GetTo() {}
    // The completion: runs `onFinish` once and clears it.
    virtual void OnFinish();

    // The tween components of `object` (not its children) named `nickName`.
    static std::vector<MyTween*> WithNickName(const Platform::GameObject* object, const std::string& nickName);
    // Plays them all with the same finish action (run by each that completes); returns how many.
    static int PlayByNickName(const Platform::GameObject* object, const std::string& nickName,
                              Action finishDelegate = nullptr);

    std::string nickName;
    bool resetToStart = false;
    Platform::Vector3 from;
    float duration = 0;
    float startDelay = 0;
    bool playOnAwake = true;
    bool isRelative = false;
    Platform::Ease type = Platform::Ease::Unset;
    TWEEN_LOOP loop = TWEEN_LOOP::NONE;
    int countLoop = -1;
    std::string nameGroup;
    int id = 0;
    Action onFinish;
    std::string propName;
    bool isLoop = false;
    int loopType = 0;  // the engine loop kind handed over: a copy of `loop`

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    // The property the component animates.
    virtual TweenType Property() const = 0;
    // Writes the animated property.
    void SetProperty(Platform::Vector3 value);
    // An engine tween of the property to `value` over `seconds` (a turn: the shortest way).
    Platform::Tween Leg(Platform::Vector3 value, float seconds);
    // The single-value play: loops, ease, relative flag, start delay, the completion.
    void PlaySingle(Platform::Vector3 to);
    // The path play: one sequence of legs to `points`, each over its listed duration, eased and
    // looped as a whole after the start delay.
    void PlayPath(const std::vector<Platform::Vector3>& points, const std::vector<float>& listDuration);
    // The completion callback an engine tween carries (safe once the component is gone).
    Action Completion();
};

// A tween of the property P to `to` over `duration`.
template <TweenType P>
class SingleTween : public MyTween {
public:
    void PlayTween(Action finishDelegate = nullptr) override {
        MyTween::PlayTween(std::move(finishDelegate));
        PlaySingle(to);
    }

    Platform::Vector3 to;

protected:
    TweenType Property() const override { return P; }
};

// A tween of the property P through `points`, each leg over its own entry of `listDuration`, the
// path eased and looped as a whole. `duration` and `isClosed` do not change the motion.
template <TweenType P>
class PathTween : public MyTween {
public:
    void PlayTween(Action finishDelegate = nullptr) override {
        MyTween::PlayTween(std::move(finishDelegate));
        PlayPath(points, listDuration);
    }

    bool isClosed = false;
    std::vector<Platform::Vector3> points;
    std::vector<float> listDuration;

protected:
    TweenType Property() const override { return P; }
};

}  // namespace Vurev
