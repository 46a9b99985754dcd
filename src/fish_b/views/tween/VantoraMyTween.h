#pragma once
// VantoraMyTween: the base of the self-playing tween components that the game's templates carry
// (a move, turn or scale to one value, or through a list of values). Settings come from the
// template; at its first frame a component with `playOnAwake` plays once by itself. A play may
// bring a finish callback, which runs once at the next completion of a tween the component
// starts and is then cleared (so a callback that plays the component again with a new callback
// loses that one). KillTween stops the object's tweens without completing them.

#include <functional>
#include <string>

#include "fish_b/views/tween/TweenCodes.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

class VantoraMyTween : public Platform::Component {
public:
    // A given callback replaces the pending one (none given: the pending one stays); then the
    // property goes to `from` when `resetToStart`, and the subclass starts its tween.
    virtual void PlayTween(std::function<void()> finishDelegate = nullptr);
    virtual void ResetToStart() {}
    virtual void OnFinish();
    void KillTween();

    std::string nickName;
    bool resetToStart = false;
    Platform::Vector3 from;
    float duration = 0;
    float startDelay = 0;
    bool playOnAwake = true;
    bool isRelative = false;
    EASE_TYPE type = EASE_TYPE::UNSET;
    TWEEN_LOOP loop = TWEEN_LOOP::NONE;
    int countLoop = -1;
    std::string nameGroup;
    int id = 0;
    std::function<void()> onFinish;
    std::string propName;
    bool isLoop = false;
    Platform::LoopType loopType = Platform::LoopType::Restart;

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    // The property the subclass animates (its propName).
    virtual TweenType Property() const = 0;
    // The common first steps of a play.
    void BeginPlay(std::function<void()> finishDelegate);
    // Loops, ease, relative flag, start delay and the finish callback of a single-value tween.
    void Configure(Platform::Tween& tween);
    // A library tween of the property to `value` over `seconds` (rotation: the shortest way).
    Platform::Tween Leg(Platform::Vector3 value, float seconds);
    // A sequence of straight legs to `points`, each over its listed duration, eased as a whole.
    void PlayPath(const std::vector<Platform::Vector3>& points, const std::vector<float>& listDuration);
    // Sets the animated property to `value` (local position, local Euler angles or local scale).
    void SetProperty(Platform::Vector3 value);
};

}  // namespace Vantora
