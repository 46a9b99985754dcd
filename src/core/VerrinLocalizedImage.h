#pragma once
// VerrinLocalizedImage: shows a phrase that is a picture in the UI image of its object, at the
// picture's own size; without one it shows the fallback sprite when allowed, else stays as it is.

#include "core/VerrinLocalizedBehaviour.h"
#include "platform/engine/ui/Image.h"

class VerrinLocalizedImage : public VerrinLocalizedBehaviour {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) override;

    bool AllowFallback = false;
    Platform::SpritePtr FallbackSprite;
};
