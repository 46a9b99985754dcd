/*
 * Builds the pay-line segments once in Start, after which showing a line only switches its
 * container on or off. Init must run first, because Draw reads the head and point handles it
 * fills. HideAllLine comes last, so the finished lines begin hidden. A container or marker the
 * layout lacks leaves an empty handle, which the later steps pass over.
 */
#include "slots/themes_b/SlotLineDrawer.h"

#include <cmath>

#include "platform/engine/core/Transform.h"

using Platform::Vector2;
using Platform::Vector3;

namespace {
Vector2 LocalXY(const Platform::GameObject* object) {
    const Vector3 p = object->GetTransform()->LocalPosition();
    return {p.x, p.y};
}
}  // namespace

void SlotLineDrawer::Start() {
    Init();
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n)
        if (Platform::GameObject* container = _line[n - 1].Get()) Draw(SlotLineGeometry::Lines()[n - 1], container);
    HideAllLine();
}

void SlotLineDrawer::Init() {
    Platform::GameObject* self = GetGameObject();
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        Platform::GameObject* container = self->Find("L" + std::to_string(n));
        _line[n - 1] = container;
        _listHeadLines[n - 1] = container ? container->Find(std::to_string(n)) : nullptr;
    }
    for (int k = 1; k <= SlotLineGeometry::PointCount; ++k) _listPoint[k - 1] = self->Find("Points/P" + std::to_string(k));
}

// Entry 0 is the line number and picks the head marker, and the later entries are points, so n
// entries give n - 1 segments. For {1, 6, 10} they run from head 1 to P6 and from P6 to P10.
void SlotLineDrawer::Draw(const std::vector<int32_t>& line, Platform::GameObject* container) {
    Platform::Image* prototype = ImgLine.Get();
    if (!prototype || line.empty()) return;
    auto point = [this](int32_t k) -> Platform::GameObject* {
        return k >= 1 && k <= SlotLineGeometry::PointCount ? _listPoint[k - 1].Get() : nullptr;
    };
    const int32_t number = line[0];
    Platform::GameObject* head =
        number >= 1 && number <= SlotLineGeometry::LineCount ? _listHeadLines[number - 1].Get() : nullptr;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Platform::GameObject* from = i == 0 ? head : point(line[i]);
        Platform::GameObject* to = point(line[i + 1]);
        // A missing marker drops only the segments that touch it; the rest of the line is still
        // drawn.
        if (!from || !to) continue;
        Platform::GameObject* copy = Platform::Instantiate(prototype->GetGameObject(), container);
        copy->SetActive(true);
        if (auto* image = copy->GetComponent<Platform::Image>()) StyleSegment(*image, head);
        // The head and the points have different parents, so comparing their local positions works
        // only while those parents share an origin and scale.
        const Vector2 a = LocalXY(from), b = LocalXY(to);
        Platform::Transform* t = copy->GetTransform();
        // Midpoint, length and angle together span the two points: from (0, 0) to (30, 40) the
        // segment sits at (15, 20), is 50 long and is turned about 53 degrees.
        t->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        t->SetLocalScale({1, 1, 1});
        t->SetSizeDelta({std::hypot(a.x - b.x, a.y - b.y), _lineHeight});
        t->SetLocalEulerAngles({0, 0, SlotLineGeometry::SegmentAngle(a, b)});
    }
}

void SlotLineDrawer::SetLine(int32_t id, bool on) {
    if (id < 1 || id > SlotLineGeometry::LineCount) return;
    if (Platform::GameObject* container = _line[id - 1].Get()) container->SetActive(on);
}

void SlotLineDrawer::HideAllLine() {
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) HideLine(n);
}

bool SlotLineDrawer::IsShown(int32_t id) const {
    if (id < 1 || id > SlotLineGeometry::LineCount) return false;
    const Platform::GameObject* container = _line[id - 1].Get();
    return container && container->ActiveSelf();
}

std::string SlotLineDrawer::Describe() const {
    std::string shown;
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n)
        if (IsShown(n)) shown += (shown.empty() ? "" : " ") + std::to_string(n);
    return "lines shown [" + shown + "]";
}
