#pragma once
// MyBaseDoTween: a self-contained tween set up on its object: a move, scale or added turn from
// `from` to `to`, with the engine's own loop kind (0 restart, 1 yoyo, 2 incremental) and an
// event list that runs at the first completion only (it is cleared after running).

#include <functional>
#include <vector>

#include "fish_a/screens/TweenType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class MyBaseDoTween : public Platform::Component {
public:
    using Events = std::vector<std::function<void()>>;

    // A given (non-empty) event list replaces `onFinish`; then the tween starts from `from`.
    virtual void PlayTween(Events finishDelegate = {});
    virtual void OnFinish();

    TweenType type = TweenType::localPosition;
    Platform::Vector3 from, to;
    float duration = 0;
    float startDelay = 0;
    bool playOnAwake = true;
    bool isRelative = false;
    Platform::Ease typeMove = Platform::Ease::Unset;
    int loop = 0;
    int countLoop = 0;
    Events onFinish;

protected:
    void Start() override;
};

}  // namespace Vurev
