/*
 * Builds the pay lines once as chains of stretched, rotated copies of one segment image, then
 * shows or hides whole lines by switching their container objects. Start feeds the path table to
 * Draw, which looks up the cells' objects and places each segment with the midpoint, length and
 * angle helpers. Line ids and cell numbers count from 1 while the lists of objects count from 0,
 * so lookups check the range and subtract 1.
 */
#include "slots/themes_a/dancing/DCDrawLine.h"

#include <cmath>

#include "platform/engine/core/Transform.h"

namespace Dancing {

// Entry id - 1 must begin with that same id, since Start picks the container by position and Draw
// picks the head by the id stored in the path. {1, 6, 10} gives two segments: head 1 to cell 6,
// then cell 6 to cell 10, straight across the middle row.
const std::array<std::vector<int>, DCDrawLine::LineCount>& DCDrawLine::Paths() {
    static const std::array<std::vector<int>, LineCount> paths = {{
        {1, 6, 10},           {2, 1, 5},             {3, 11, 15},          {4, 5, 13, 1},        {5, 15, 3, 11},
        {6, 10, 4, 2, 6},     {7, 6, 12, 14, 10},    {8, 1, 2, 14, 15},    {9, 11, 12, 4, 5},    {10, 10, 4, 12, 6},
        {11, 6, 2, 14, 10},   {12, 5, 9, 7, 1},      {13, 15, 9, 7, 11},   {14, 1, 7, 3, 9, 5},  {15, 11, 7, 13, 9, 15},
        {16, 9, 3, 7, 6},     {17, 6, 7, 13, 9, 10}, {18, 5, 4, 13, 2, 1}, {19, 15, 14, 3, 12, 11},
        {20, 1, 12, 14, 5},   {21, 11, 2, 4, 15},    {22, 6, 12, 3, 14, 10}, {23, 10, 4, 13, 2, 6},
        {24, 5, 14, 3, 12, 1}, {25, 15, 4, 13, 2, 11},
    }};
    return paths;
}

void DCDrawLine::Start() {
    // A second pass would lay another set of segments over the first.
    if (_built) return;
    _built = true;
    for (int id = 1; id <= LineCount && id <= static_cast<int>(Line.size()); ++id)
        Draw(Paths()[static_cast<size_t>(id - 1)], Line[static_cast<size_t>(id - 1)].Get());
    // Draw leaves its segments active, so the containers are switched off once the lines are in
    // place.
    HideAllLine();
}

void DCDrawLine::ShowLine(int id) {
    if (id < 1 || id > static_cast<int>(Line.size())) return;
    if (Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get()) o->SetActive(true);
}

void DCDrawLine::HideLine(int id) {
    if (id < 1 || id > static_cast<int>(Line.size())) return;
    if (Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get()) o->SetActive(false);
}

void DCDrawLine::HideAllLine() {
    for (int id = 1; id <= LineCount; ++id) HideLine(id);
}

bool DCDrawLine::IsShown(int id) const {
    if (id < 1 || id > static_cast<int>(Line.size())) return false;
    const Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get();
    return o && o->ActiveSelf();
}

void DCDrawLine::Draw(const std::vector<int>& listPoints, Platform::GameObject* content) {
    const Platform::Image* segment = ImgLine.Get();
    if (!content || !segment || listPoints.size() < 2) return;
    const int id = listPoints[0];
    auto point = [this](int cell) -> Platform::GameObject* {
        return cell >= 1 && cell <= static_cast<int>(ListPoint.size()) ? ListPoint[static_cast<size_t>(cell - 1)].Get() : nullptr;
    };
    Platform::GameObject* head = id >= 1 && id <= static_cast<int>(ListHeadLines.size())
                                     ? ListHeadLines[static_cast<size_t>(id - 1)].Get()
                                     : nullptr;
    if (!head) return;
    // A head without an image leaves _color as the line before set it.
    if (const auto* marker = head->GetComponent<Platform::Image>()) _color = marker->GetColor();
    _color.a = 1;
    for (size_t s = 0; s + 1 < listPoints.size(); ++s) {
        Platform::GameObject* from = s == 0 ? head : point(listPoints[s]);
        Platform::GameObject* to = point(listPoints[s + 1]);
        if (!from || !to) return;
        // Local positions are compared directly, so heads, cells and the container must share one
        // coordinate frame.
        const Platform::Vector3 a = from->GetTransform()->LocalPosition();
        const Platform::Vector3 b = to->GetTransform()->LocalPosition();
        Platform::GameObject* copy = Platform::Instantiate(segment->GetGameObject(), content);
        copy->SetName("Segment" + std::to_string(s + 1));
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<Platform::Image>()) image->SetColor(_color);
        Platform::Transform* t = copy->GetTransform();
        const Platform::Vector2 mid = LinePosition(a, b);
        t->SetLocalPosition({mid.x, mid.y, 0});
        t->SetLocalScale({1, 1, 1});
        t->SetSizeDelta({LineLength(a, b), LineHeight});
        t->SetLocalEulerAngles({0, 0, LineAngle(a, b)});
    }
}

Platform::Vector2 DCDrawLine::LinePosition(Platform::Vector3 a, Platform::Vector3 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float DCDrawLine::LineLength(Platform::Vector3 a, Platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// asin gives 0 to 90 degrees and the slope gives the sign, so swapping the ends of a slanted
// segment keeps its angle. From (0,0) to (3,4) the length is 5 and asin(0.8) is about 53; from
// (0,4) to (3,0) the result is about -53. Ends that coincide return 0, which avoids a division by
// zero.
float DCDrawLine::LineAngle(Platform::Vector3 a, Platform::Vector3 b) {
    const float length = LineLength(a, b);
    if (length <= 0) return 0;
    const float angle = std::asin(std::fabs(a.y - b.y) / length) * 180.0f / 3.1415927f;
    const bool rises = (a.y < b.y && a.x < b.x) || (a.y >= b.y && a.x >= b.x);
    return rises ? angle : -angle;
}

std::string DCDrawLine::Describe() const {
    std::string shown;
    for (int id = 1; id <= LineCount; ++id)
        if (IsShown(id)) shown += (shown.empty() ? "" : ",") + std::to_string(id);
    return "lines shown: " + (shown.empty() ? std::string("none") : shown);
}

}  // namespace Dancing
