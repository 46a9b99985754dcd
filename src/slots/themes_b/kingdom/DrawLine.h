#pragma once
// DrawLine: the Gold Kingdom pay-line drawer. At scene start it builds each of the twenty lines
// as a polyline of image segments under the line's container "L<n>", from the line's label (the
// child "<n>" of the container) through the cell centres "Points/P<k>"; afterwards a line is only
// shown or hidden whole. The containers and "Points" share one origin. The room's picture of the
// segments comes from the game menu when a room is set up.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "slots/themes_b/SlotLineGeometry.h"

namespace RoruDozadodOvo {

class DrawLine : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    static inline Platform::Handle<DrawLine> Instance;

    std::array<Object, SlotLineGeometry::LineCount> _line, _listHeadLines;
    std::array<Object, SlotLineGeometry::PointCount> _listPoint;
    Platform::Handle<Platform::Image> ImgLine;
    std::array<Platform::SpritePtr, 3> SprLine;
    std::vector<Platform::Handle<Platform::Image>> _listLineSprite;
    float _lineHeight = 38;

    void Init();
    void Draw(const std::vector<int32_t>& line, Platform::GameObject* container);
    void ShowLine(int32_t id) { SetLine(id, true); }
    void HideLine(int32_t id) { SetLine(id, false); }
    void HideAllLine();
    // Every segment takes room `roomId`'s picture and its height; widths stay.
    void SetSpriteLine(int32_t roomId);
    bool IsShown(int32_t id) const;

    std::string Describe() const override;
    std::string TypeName() const override { return "DrawLine"; }

protected:
    void Awake() override { Instance = Platform::Handle<DrawLine>(this); }
    void Start() override;

private:
    void SetLine(int32_t id, bool on);
};

}  // namespace RoruDozadodOvo
