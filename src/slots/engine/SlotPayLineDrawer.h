#pragma once
// SlotPayLineDrawer: a themed slot's pay lines beside the reels. Each line is built once from image
// segments into its own container (from its marker to the first cell, then from cell to cell) and
// later only shown or hidden. A theme names its own path table.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class SlotPayLineDrawer : public Platform::Component {
public:
    static constexpr int LineCount = 25;
    using PathTable = std::array<std::vector<int>, LineCount>;

    std::vector<Platform::Handle<Platform::GameObject>> ListHeadLines;  // markers, index id - 1
    std::vector<Platform::Handle<Platform::GameObject>> ListPoint;      // cell anchors, index cell - 1
    Platform::Handle<Platform::Image> ImgLine;                          // the segment template
    std::vector<Platform::Handle<Platform::GameObject>> Line;           // containers, index id - 1
    float LineHeight = 15;

    void ShowLine(int id);
    void HideLine(int id);
    void HideAllLine();
    // Builds the segments of one path under content; a path naming a missing marker or cell is skipped.
    void Draw(const std::vector<int>& listPoints, Platform::GameObject* content);
    bool IsShown(int id) const;

    static Platform::Vector2 LinePosition(Platform::Vector3 a, Platform::Vector3 b);
    static float LineLength(Platform::Vector3 a, Platform::Vector3 b);
    // Degrees; positive when the segment rises towards the right.
    static float LineAngle(Platform::Vector3 a, Platform::Vector3 b);

    std::string Describe() const override;

protected:
    // Each line's path: its id, then the cells it passes in drawing order.
    virtual const PathTable& LinePaths() const = 0;
    void Start() override;

private:
    Platform::Color _color;
    bool _built = false;
};

