#pragma once
// LineObject: one toggle of the Gold Kingdom pay-line picker: line `id` (1..20) and its chosen or
// not-chosen picture.

#include <cstdint>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace RoruDozadodOvo {

class LineObject : public Platform::Component {
public:
    int32_t id = 0;
    Platform::Handle<Platform::Image> lineImage;
    bool isActive = false;
    Platform::SpritePtr activeSprite, inactiveSprite;

    void Active() { Set(true); }
    void InActive() { Set(false); }
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(lineImage); }
    std::string Describe() const override { return std::to_string(id) + (isActive ? " chosen" : ""); }
    std::string TypeName() const override { return "LineObject"; }

private:
    void Set(bool on) {
        isActive = on;
        if (auto* image = lineImage.Get()) image->SetSprite(on ? activeSprite : inactiveSprite);
    }
};

}  // namespace RoruDozadodOvo
