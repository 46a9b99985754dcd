#pragma once
// SweptBox: the hit box of a body that moved `travelled` units along its own +y since the last
// frame, stretched back over that way, so a slow frame does not carry a fast body past what it
// passed. The body's box is `size` at `offset`; a travel that is not a finite non-negative length
// counts as none.

#include <cmath>

#include "platform/engine/core/Math.h"

namespace Platform {

struct SweptBox {
    Vector2 size;
    Vector2 offset;

    static SweptBox Behind(Vector2 size, Vector2 offset, float travelled) {
        if (!(travelled >= 0) || !std::isfinite(travelled)) travelled = 0;
        return {{size.x, size.y + travelled}, {offset.x, offset.y - travelled / 2}};
    }
};

}  // namespace Platform
