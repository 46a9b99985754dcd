#pragma once
// VerrinLocalizedSpriteRenderer: shows a phrase that is a picture in the sprite renderer of its
// object. A translation sets the sprite (none when its object is not a sprite or it has none);
// without a translation it shows the fallback sprite when allowed, else stays as it is.

#include "core/VerrinLocalizedBehaviour.h"
#include "platform/engine/ui/SpriteRenderer.h"

class VerrinLocalizedSpriteRenderer : public VerrinLocalizedBehaviour {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) override;

    bool AllowFallback = false;
    Platform::SpritePtr FallbackSprite;
};
