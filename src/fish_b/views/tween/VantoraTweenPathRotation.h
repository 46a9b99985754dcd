#pragma once
// VantoraTweenPathRotation: the rotation along a path, each leg the shortest way.

#include "fish_b/views/tween/VantoraTweenPath.h"

namespace Vantora {

class VantoraTweenPathRotation : public VantoraTweenPath {
public:
    int pathType = 0;  // Linear 0, CatmullRom 1: either way straight legs
    std::string TypeName() const override { return "VantoraTweenPathRotation"; }

protected:
    TweenType Property() const override { return TweenType::rotation; }
};

}  // namespace Vantora
