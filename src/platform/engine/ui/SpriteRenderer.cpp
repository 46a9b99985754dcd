/*
 * Works out a sprite's rectangle in local units and describes the renderer as text.
 */
#include "platform/engine/ui/SpriteRenderer.h"

namespace Platform {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    // A sprite without a positive density uses 100, which also avoids dividing by zero.
    const float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.f;
    const Vector2 size = sprite_->size / ppu;
    // A 200 by 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}.
    return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

std::string SpriteRenderer::Describe() const {
    std::string s = "sprite=" + (sprite_ ? sprite_->name : std::string("none"));
    if (!(color_ == Color::White())) s += " color=" + color_.ToHtml();
    return s;
}

}  // namespace Platform
