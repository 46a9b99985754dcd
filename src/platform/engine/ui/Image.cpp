/*
 * Sizes an image's rectangle to its sprite and builds its description text.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/core/Transform.h"

namespace Platform {

void Image::SetNativeSize() {
    if (!sprite_ || !GetGameObject()) return;
    Transform* t = GetTransform();
    t->SetSizeWithCurrentAnchors(0, sprite_->size.x);
    t->SetSizeWithCurrentAnchors(1, sprite_->size.y);
}

std::string Image::Describe() const {
    std::string s = "sprite=" + (sprite_ ? sprite_->name : std::string("none"));
    // The fill amount can be set under another type too, but is printed only for Filled.
    if (type_ == Type::Filled) s += " fill=" + FormatNumber(fillAmount_);
    return s + ColorNote();
}

}  // namespace Platform
