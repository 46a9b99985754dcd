#pragma once
// VantoraTweenScale: a scale of the local scale to `to`.

#include "fish_b/views/tween/VantoraTweenTo.h"

namespace Vantora {

class VantoraTweenScale : public VantoraTweenTo {
public:
    std::string TypeName() const override { return "VantoraTweenScale"; }

protected:
    TweenType Property() const override { return TweenType::localScale; }
};

}  // namespace Vantora
