#pragma once
// TweenTime: the scene's countdown of the objects the tween starter will give back to their
// pools. Once a frame it walks them newest first, charging each the frame's time, and gives
// back the first whose time is up; so at most one object goes back a frame, and the older ones
// are not charged in that frame.

#include "platform/engine/core/Component.h"

namespace Vantora {

class EffectCollection;
class TweenManager;

class TweenTime : public Platform::Component {
public:
    // The scene's one, made on an object of its own when there is none.
    static TweenTime* Instance();
    void SetUp(TweenManager* manager, EffectCollection* collection) {
        tweenManager = manager;
        effectCollection = collection;
    }

    TweenManager* tweenManager = nullptr;
    EffectCollection* effectCollection = nullptr;

    std::string TypeName() const override { return "TweenTime"; }

protected:
    void Update() override;
};

}  // namespace Vantora
