/*
 * Shows the picture of the looked-up phrase, and treats a translation without an asset like a
 * missing one.
 */
#include "core/VerrinLocalizedImage.h"

#include "platform/engine/core/GameObject.h"

void VerrinLocalizedImage::UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) {
    auto* image = GetComponent<Platform::Image>();
    if (!image) return;
    if (translation && translation->Object.has_value()) {
        const auto* sprite = std::any_cast<Platform::SpritePtr>(&translation->Object);
        image->SetSprite(sprite ? *sprite : nullptr);
        // The fallback branch leaves the size of the image as it was.
        image->SetNativeSize();
    } else if (AllowFallback) {
        image->SetSprite(FallbackSprite);
    }
}
