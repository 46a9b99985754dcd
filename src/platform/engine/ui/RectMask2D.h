#pragma once
// RectMask2D: clips the graphics below an object to its rectangle, for drawing and for the
// pointer alike, so that a strip scrolled past its frame neither shows nor takes a tap. A scroll
// view's viewport clips its content the same way without one.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class GameObject;

class RectMask2D final : public Component {
public:
    // Whether `worldPoint` lies inside every enabled mask and scroll viewport above `go` (its own
    // object included), i.e. whether a graphic of `go` may be hit there.
    static bool Unclipped(const GameObject* go, Vector2 worldPoint);
};

}  // namespace Platform
