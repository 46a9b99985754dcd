#pragma once
// VantoraTweenRoration: a turn to the Euler angles `to`, the shortest way.

#include "fish_b/views/tween/VantoraTweenTo.h"

namespace Vantora {

class VantoraTweenRoration : public VantoraTweenTo {
public:
    std::string TypeName() const override { return "VantoraTweenRoration"; }

protected:
    TweenType Property() const override { return TweenType::rotation; }
};

}  // namespace Vantora
