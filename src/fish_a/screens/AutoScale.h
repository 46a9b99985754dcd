#pragma once
// AutoScale: puts an object laid out for the 1280 x 720 design at its place on the real canvas
// and scales it by the canvas width's factor, once when it starts.

#include "platform/engine/core/Component.h"

namespace Vurev {

class AutoScale : public Platform::Component {
public:

protected:
    void Start() override;
};

}  // namespace Vurev
