#pragma once
// AutoSize: makes a rectangle as large as the canvas, once when it starts.

#include "platform/engine/core/Component.h"

namespace Vurev {

class AutoSize : public Platform::Component {
public:
    // The rectangle of `component`'s object takes the canvas size.
    static void FitCanvas(const Platform::Component& component);

protected:
    void Start() override { FitCanvas(*this); }
};

}  // namespace Vurev
