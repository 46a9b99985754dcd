#pragma once
// ScoreUI: the floating value of a kill; its animation ends by calling Destroy, which returns it
// to its pool. ScoreDestroy does only that for effect objects that show nothing of their own.

#include <cstdint>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {
class Text;
}

namespace Vantora {

// Returns its object to the effect pool when the object's animation calls "Destroy".
class ScoreDestroy : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    void Destroy();
    bool OnAnimationEvent(const Platform::AnimationEvent& e) override;
    std::string TypeName() const override { return "ScoreDestroy"; }
};

class ScoreUI : public ScoreDestroy {
public:
    virtual void Show(Platform::Vector3 point, int64_t value);

    Platform::Text* content = nullptr;

    std::string TypeName() const override { return "ScoreUI"; }

protected:
    void Awake() override;
};

}  // namespace Vantora
