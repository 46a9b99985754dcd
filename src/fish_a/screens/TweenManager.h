#pragma once
// Vurev::TweenManager: the fish game's tween starter and its timed list. A play writes the start
// value at once (also before a start delay), then starts an engine tween of the property; with
// the destroy flag the object enters the timed list and goes back to its pool once the tween's
// whole time is over. The list is counted down once a frame from its last entry and returns at
// most one object a frame. The manager keeps no tween: tweens end by themselves, and KillTween
// (by group or id) stops nothing, as no group or id is recorded.

#include <string>

#include "fish_a/screens/TweenType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

class TweenManager : public Platform::Component, public ITweenService {
public:
    // Makes every fish table (online and offline) take its tween service from a TweenManager on
    // the table node.
    static void Install();

    // The full form: every other form fills in what it does not take (end delay 0, start delay 0,
    // linear ease, id 0, loop NONE, count -1, not relative, no group) and a form without a start
    // value starts from the property's current value.
    void PlayTween(Platform::Transform* trans, TweenType tweenType, float endDelay, Platform::Vector3 startValue,
                   Platform::Vector3 endValue, float duration, float startDelay, Platform::Ease ease, int id,
                   TWEEN_LOOP loop, int countLoop, bool isRelative, const std::string& nameGroup,
                   bool isDestroyAfterComplete = true);

#include "fish_a/screens/TweenManagerForms.inc"

    void KillTween(const std::string& groupName) { (void)groupName; }
    void KillTween(int id) { (void)id; }
    static bool IsLoop(TWEEN_LOOP loop) { return loop != TWEEN_LOOP::NONE; }
    // The named property ("localPosition", "position", "localScale", "rotation"); any other name
    // reads as zero and writes nothing.
    static Platform::Vector3 GetStartValue(const Platform::Transform* trans, const std::string& propName);
    static void ResetToStart(Platform::Transform* trans, const std::string& propName, Platform::Vector3 value);
    static Platform::Vector3 GetStartValue(const Platform::Transform* trans, TweenType type) {
        return GetStartValue(trans, PropertyName(type));
    }

    EffectCollection& Effects() override { return effectCollection; }
    std::string Describe() const override { return effectCollection.Describe(); }

    EffectCollection effectCollection;

protected:
    void Awake() override { effectCollection.Clear(); }
    void Update() override;
};

}  // namespace Vurev
