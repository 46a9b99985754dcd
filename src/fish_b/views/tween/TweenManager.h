#pragma once
// Vantora::TweenManager: the game's one tween starter (flying coins, item icons, the notice
// ticker). It writes the start value at once, then starts an engine tween of the property, which
// reads its own start when its delay ends; with the return flag it registers the object to go
// back to its pool once the tween's whole time has passed (counted by the scene's TweenTime). It
// keeps no tween: tweens run to their end and nothing stops them through the manager.

#include <memory>

#include "fish_b/views/tween/EffectCollection.h"
#include "fish_b/views/tween/IMyTween.h"

namespace Vantora {

class TweenManager : public IMyTween {
public:
    static TweenManager& Instance();

    using IMyTween::PlayTween;
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Platform::Vector3 startValue,
                   Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id,
                   TWEEN_LOOP loop, int countLoop, bool isRelative, const std::string& nameGroup,
                   bool isDestroyAfterComplete) override;
    void KillTween(const std::string&) override {}
    void KillTween(int) override {}
    bool IsLoop(TWEEN_LOOP loop) const override { return loop != TWEEN_LOOP::NONE; }

    static void ResetToStart(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue);
    // Moves the world position to (1, 1, 1) with the default ease; no transparency changes.
    static void FadeOut(Platform::Transform* trans, float interval);

    // Empty until the first PlayTween.
    EffectCollection* effectCollection() { return effectCollection_.get(); }

private:
    std::unique_ptr<EffectCollection> effectCollection_;
};

}  // namespace Vantora
