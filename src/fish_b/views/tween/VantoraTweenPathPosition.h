#pragma once
// VantoraTweenPathPosition: the local position along a path.

#include "fish_b/views/tween/VantoraTweenPath.h"

namespace Vantora {

class VantoraTweenPathPosition : public VantoraTweenPath {
public:
    int pathType = 0;  // Linear 0, CatmullRom 1: either way straight legs
    std::string TypeName() const override { return "VantoraTweenPathPosition"; }

protected:
    TweenType Property() const override { return TweenType::localPosition; }
};

}  // namespace Vantora
