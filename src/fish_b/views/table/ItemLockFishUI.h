#pragma once
// ItemLockFishUI: the lock-fish marker's pulse: it shrinks from twice its size to its own while
// fading in, then rests at full size for half as long, and starts again.

#include "platform/engine/core/Component.h"

namespace Vantora {

class ItemLockFishUI : public Platform::Component {
public:
    float progress = 0;
    float time = 0.7f;
    bool isScaleTurn = false;

    std::string TypeName() const override { return "ItemLockFishUI"; }

protected:
    void Update() override;
};

}  // namespace Vantora
