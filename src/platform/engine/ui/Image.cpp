#include "platform/engine/ui/Image.h"

#include "platform/engine/core/Transform.h"

namespace Platform {

void Image::SetNativeSize() {
    const SpritePtr& shown = ShownSprite();
    if (!shown || !GetGameObject()) return;
    Transform* t = GetTransform();
    t->SetSizeWithCurrentAnchors(0, shown->size.x);
    t->SetSizeWithCurrentAnchors(1, shown->size.y);
}

std::string Image::Describe() const {
    std::string s = "sprite=" + (sprite_ ? sprite_->name : std::string("none"));
    if (codeType_ == Type::Filled) s += " fill=" + FormatNumber(fillAmount_);
    return s + ColorNote();
}

}  // namespace Platform
