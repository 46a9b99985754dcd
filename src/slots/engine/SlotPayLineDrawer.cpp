/*
 * Builds the pay lines as stretched, rotated copies of one segment image, then only switches their
 * containers on and off. Start draws each path of the theme's table into the container of its id
 * and hides them all, so ShowLine and HideLine merely toggle what already exists. Ids and cells
 * count from 1 while the vectors count from 0, hence the range checks and the subtraction at
 * lookups.
 */
#include "slots/engine/SlotPayLineDrawer.h"

#include <cmath>

#include "platform/engine/core/Transform.h"

void SlotPayLineDrawer::Start() {
    // A second Start would instantiate every segment again on top of the first set.
    if (_built) return;
    _built = true;
    for (int id = 1; id <= LineCount && id <= static_cast<int>(Line.size()); ++id)
        Draw(LinePaths()[static_cast<size_t>(id - 1)], Line[static_cast<size_t>(id - 1)].Get());
    HideAllLine();
}

void SlotPayLineDrawer::ShowLine(int id) {
    if (id < 1 || id > static_cast<int>(Line.size())) return;
    if (Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get()) o->SetActive(true);
}

void SlotPayLineDrawer::HideLine(int id) {
    if (id < 1 || id > static_cast<int>(Line.size())) return;
    if (Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get()) o->SetActive(false);
}

void SlotPayLineDrawer::HideAllLine() {
    for (int id = 1; id <= LineCount; ++id) HideLine(id);
}

bool SlotPayLineDrawer::IsShown(int id) const {
    if (id < 1 || id > static_cast<int>(Line.size())) return false;
    const Platform::GameObject* o = Line[static_cast<size_t>(id - 1)].Get();
    return o && o->ActiveSelf();
}

// The first number of a path is its line id, which picks the marker, and the rest are cells: {3,
// 1, 7} gives one segment from marker 3 to cell 1 and another from cell 1 to cell 7.
void SlotPayLineDrawer::Draw(const std::vector<int>& listPoints, Platform::GameObject* content) {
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
    if (const auto* marker = head->GetComponent<Platform::Image>()) _color = marker->GetColor();
    _color.a = 1;
    for (size_t s = 0; s + 1 < listPoints.size(); ++s) {
        Platform::GameObject* from = s == 0 ? head : point(listPoints[s]);
        Platform::GameObject* to = point(listPoints[s + 1]);
        // A missing cell ends the path here, and the segments placed before it stay.
        if (!from || !to) return;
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

Platform::Vector2 SlotPayLineDrawer::LinePosition(Platform::Vector3 a, Platform::Vector3 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

float SlotPayLineDrawer::LineLength(Platform::Vector3 a, Platform::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The asin of the absolute rise gives 0 to 90 degrees and the direction gives the sign: (0,0) to
// (30,40) has length 50 and gives about 53, (0,40) to (30,0) about -53.
float SlotPayLineDrawer::LineAngle(Platform::Vector3 a, Platform::Vector3 b) {
    const float length = LineLength(a, b);
    // Two points in the same place would otherwise divide by zero.
    if (length <= 0) return 0;
    const float angle = std::asin(std::fabs(a.y - b.y) / length) * 180.0f / 3.1415927f;
    const bool rises = (a.y < b.y && a.x < b.x) || (a.y >= b.y && a.x >= b.x);
    return rises ? angle : -angle;
}

std::string SlotPayLineDrawer::Describe() const {
    std::string shown;
    for (int id = 1; id <= LineCount; ++id)
        if (IsShown(id)) shown += (shown.empty() ? "" : ",") + std::to_string(id);
    return "lines shown: " + (shown.empty() ? std::string("none") : shown);
}

