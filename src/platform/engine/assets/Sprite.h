#pragma once
// Sprite: a named picture asset as images show it. The size is what "native size" means; the
// pixels are present only for sprites decoded from files (drawn front ends, screen captures).
// Sprites are shared, immutable assets: widgets hold them by shared pointer.

#include <memory>
#include <string>

#include "platform/engine/core/Math.h"
#include "platform/engine/assets/Picture.h"

namespace Platform {

struct Sprite {
    std::string name;
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // 9-slice borders in pixels of the picture (left, bottom, right, top), as sliced and tiled
    // images use them; all zero for a plain picture.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool Empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    } border;
    std::shared_ptr<const Picture> picture;  // may be null

    static std::shared_ptr<const Sprite> Make(std::string name, Vector2 size) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->size = size;
        return s;
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Platform
