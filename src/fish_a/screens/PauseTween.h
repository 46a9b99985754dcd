#pragma once
// PauseTween: replays a tween component each time its object is shown (0.01 s after the show)
// and stops that component's tweens where they stand when the object is hidden.

#include "fish_a/screens/MyTween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

namespace Vurev {

class PauseTween : public Platform::Component {
public:

    Platform::Handle<MyTween> myTween;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine PlayAfterShow();
};

}  // namespace Vurev
