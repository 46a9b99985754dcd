#pragma once
// DrawLine: the Gold Kingdom pay-line drawer (SlotLineDrawer, segments 38 high). The room's
// picture of the segments comes from the game menu when a room is set up.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "slots/themes_b/SlotLineDrawer.h"

namespace RoruDozadodOvo {

class DrawLine : public SlotLineDrawer {
public:
    static inline Platform::Handle<DrawLine> Instance;

    std::array<Platform::SpritePtr, 3> SprLine;
    std::vector<Platform::Handle<Platform::Image>> _listLineSprite;

    DrawLine() : SlotLineDrawer(38) {}
    // Every segment takes room `roomId`'s picture and its height; widths stay.
    void SetSpriteLine(int32_t roomId);

    std::string TypeName() const override { return "DrawLine"; }

protected:
    void Awake() override { Instance = Platform::Handle<DrawLine>(this); }
    void StyleSegment(Platform::Image& segment, const Platform::GameObject*) override { _listLineSprite.emplace_back(&segment); }
};

}  // namespace RoruDozadodOvo
