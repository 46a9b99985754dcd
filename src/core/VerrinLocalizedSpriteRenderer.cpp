/*
 * Passes the looked-up phrase's sprite to the renderer, where a translation without a sprite
 * clears it even if AllowFallback is set.
 */
#include "core/VerrinLocalizedSpriteRenderer.h"

#include "platform/engine/core/GameObject.h"

void VerrinLocalizedSpriteRenderer::UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) {
    auto* renderer = GetComponent<Platform::SpriteRenderer>();
    if (!renderer) return;
    if (translation) {
        // Null when the asset is of another type.
        const auto* sprite = std::any_cast<Platform::SpritePtr>(&translation->Object);
        renderer->SetSprite(sprite ? *sprite : nullptr);
    } else if (AllowFallback) {
        renderer->SetSprite(FallbackSprite);
    }
}
