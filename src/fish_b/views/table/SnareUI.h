#pragma once
// SnareUI: the fishing net of a bullet hit, animated by the gun that fired; its animation ends
// by calling DestroySnare, which returns it to its pool. A gun id of none of the nets (or a net
// without its animation) plays none and goes back to its pool at once.

#include <cstdint>
#include <string>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Vantora {

class SnareUI : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    void Init(Platform::Vector3 point, int32_t gunId);
    void DestroySnare();
    // The net state of a gun id; empty for none.
    static std::string StateOf(int32_t gunId);

    Platform::Animator* animationSnare = nullptr;

    bool OnAnimationEvent(const Platform::AnimationEvent& e) override;
    std::string TypeName() const override { return "SnareUI"; }
};

}  // namespace Vantora
