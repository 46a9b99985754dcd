#pragma once
// PlayTweenByTime: replays the first tween component of its object after random waits of whole
// seconds from `minCounTime` up to but not including `maxCountTime` (5 to 9 s by default),
// counting only while the object is active.

#include "platform/engine/core/Component.h"

namespace Vantora {

class VantoraMyTween;

class PlayTweenByTime : public Platform::Component {
public:
    void GetRandomTimePlayTween();

    Platform::Handle<VantoraMyTween> myTween;
    float timePlayTween = 0;
    float countTime = 0;
    int minCounTime = 5;
    int maxCountTime = 10;

    std::string TypeName() const override { return "PlayTweenByTime"; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Vantora
