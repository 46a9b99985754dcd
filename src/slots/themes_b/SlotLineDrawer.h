#pragma once
// SlotLineDrawer: a second-family theme's pay-line drawer. At scene start it builds each of the
// twenty lines as a polyline of image segments under the line's container "L<n>", from the line's
// head marker (the child "<n>" of the container) through the cell centres "Points/P<k>"; afterwards
// a line is only shown or hidden whole (numbers outside 1..20 are ignored). The containers and
// "Points" share one origin. How a segment looks beyond its place, length and angle is the theme's.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "slots/themes_b/SlotLineGeometry.h"

class SlotLineDrawer : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;

    std::array<Object, SlotLineGeometry::LineCount> _line, _listHeadLines;
    std::array<Object, SlotLineGeometry::PointCount> _listPoint;
    Platform::Handle<Platform::Image> ImgLine;
    float _lineHeight;

    void Init();
    void Draw(const std::vector<int32_t>& line, Platform::GameObject* container);
    void ShowLine(int32_t id) { SetLine(id, true); }
    void HideLine(int32_t id) { SetLine(id, false); }
    void HideAllLine();
    bool IsShown(int32_t id) const;

    std::string Describe() const override;

protected:
    explicit SlotLineDrawer(float lineHeight) : _lineHeight(lineHeight) {}
    void Start() override;
    // A new segment of the line whose head marker is `head` (none when the layout lacks it).
    virtual void StyleSegment(Platform::Image& segment, const Platform::GameObject* head) = 0;

private:
    void SetLine(int32_t id, bool on);
};
