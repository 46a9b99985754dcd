#pragma once
// Image: shows a sprite tinted by its colour. A filled image shows only the part given by its fill
// amount (0..1), as radial timers and progress bars do. SetNativeSize makes the rectangle the
// sprite's own size.

#include <cstdint>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // The sprite and how it is drawn: what Describe prints.
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        ++spriteWrites_;
    }
    std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }
    Type GetType() const { return type_; }
    void SetType(Type t) {
        type_ = t;
        ++typeWrites_;
    }
    // How many times the code set the sprite and the type: a layer that dresses images with
    // pictures of its own tells from them whether the code has set one since it did.
    uint32_t SpriteWrites() const { return spriteWrites_; }
    uint32_t TypeWrites() const { return typeWrites_; }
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

    // The rectangle takes the sprite's size (nothing without a sprite).
    void SetNativeSize();

    std::string Describe() const override;

private:
    SpritePtr sprite_;
    uint32_t spriteWrites_ = 0;
    uint32_t typeWrites_ = 0;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Platform
