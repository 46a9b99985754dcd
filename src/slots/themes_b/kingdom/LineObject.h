#pragma once
// LineObject: one toggle of the Gold Kingdom pay-line picker: its picture swaps between the line's
// chosen and not-chosen sprites.

#include "platform/engine/assets/Sprite.h"
#include "slots/themes_b/SlotLineObject.h"

namespace RoruDozadodOvo {

class LineObject : public SlotLineObject {
public:
    Platform::SpritePtr activeSprite, inactiveSprite;

protected:
    void Look(bool chosen) override {
        if (auto* image = lineImage.Get()) image->SetSprite(chosen ? activeSprite : inactiveSprite);
    }
};

}  // namespace RoruDozadodOvo
