#pragma once
// VantoraTweenPosition: a move of the local position to `to`.

#include "fish_b/views/tween/VantoraTweenTo.h"

namespace Vantora {

class VantoraTweenPosition : public VantoraTweenTo {
public:
    // With `isKill`: stops the running move, takes the new ends and plays again; else nothing.
    virtual void ResetTween(Platform::Vector3 fromPos, Platform::Vector3 toPos, bool isKill);
    std::string TypeName() const override { return "VantoraTweenPosition"; }

protected:
    TweenType Property() const override { return TweenType::localPosition; }
};

}  // namespace Vantora
