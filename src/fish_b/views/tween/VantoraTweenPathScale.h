#pragma once
// VantoraTweenPathScale: the local scale along a path.

#include "fish_b/views/tween/VantoraTweenPath.h"

namespace Vantora {

class VantoraTweenPathScale : public VantoraTweenPath {
public:
    std::string TypeName() const override { return "VantoraTweenPathScale"; }

protected:
    TweenType Property() const override { return TweenType::localScale; }
};

}  // namespace Vantora
