#pragma once
// Image: shows a sprite tinted by its colour. A filled image shows only the part given by its fill
// amount (0..1), as radial timers and progress bars do. SetNativeSize makes the rectangle the
// sprite's own size.

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // The code's sprite: what Describe prints. Setting it drops a layout's sprite.
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        layoutSprite_.reset();
    }
    std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }
    // The sprite a layout asset gave, kept apart from the code's.
    void SetLayoutSprite(SpritePtr sprite) { layoutSprite_ = std::move(sprite); }
    const SpritePtr& LayoutSprite() const { return layoutSprite_; }
    // What is drawn: the layout's sprite unless the code set one since.
    const SpritePtr& ShownSprite() const { return layoutSprite_ ? layoutSprite_ : sprite_; }

    // How the shown sprite is drawn: the code's type, or a layout's set after it.
    Type GetType() const { return type_; }
    void SetType(Type t) { type_ = codeType_ = t; }
    void SetLayoutType(Type t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.f, 1.f); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // The rectangle takes the shown sprite's size (nothing without a sprite).
    void SetNativeSize();

    std::string Describe() const override;

private:
    SpritePtr sprite_;
    SpritePtr layoutSprite_;
    Type type_ = Type::Simple;
    Type codeType_ = Type::Simple;  // what Describe goes by
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Platform
