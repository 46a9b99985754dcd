#pragma once
// SpriteRenderer: a sprite in the world, outside any canvas, seen through the main camera. Its size
// in world units is the sprite's size divided by its pixels per unit, placed around the sprite's
// pivot and scaled by the transform; the colour tints it. A higher sorting order lies on top.

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class SpriteRenderer final : public Component {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The sprite's rectangle in the object's local space (nothing without a sprite).
    Rect LocalBounds() const;

    std::string Describe() const override;

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace Platform
