/*
 * Turns a scroll position into a content offset and back by measuring both rectangles in the
 * viewport's local space. No position is stored: each read derives it from the transforms, so
 * content moved by other code shows up in the next read. A drag runs from OnDrag through
 * MoveContent to SetNormalized, which shifts the content and fires the value-changed event.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

Transform* ScrollRect::Viewport() const { return viewport_ ? viewport_.Get() : GetTransform(); }

bool ScrollRect::Bounds(Rect* content, Rect* view) const {
    Transform* c = content_.Get();
    Transform* v = Viewport();
    if (!c || !v) return false;
    *view = v->GetRect();
    // All four corners are converted and boxed, so content that is scaled or rotated against the
    // viewport still gives an upright rectangle in viewport units.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (auto& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    *content = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

float ScrollRect::Normalized(int axis) const {
    Rect c, v;
    if (!Bounds(&c, &v)) return 0;
    const float cMin = axis == 0 ? c.x : c.y, cSize = axis == 0 ? c.width : c.height;
    const float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.width : v.height;
    const float hidden = cSize - vSize;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.001f) return vMin > cMin + 0.001f ? 1.f : 0.f;
    // Content from -150 with height 300 under a view from -50 with height 100 hides 200, giving
    // (-50 + 150) / 200 = 0.5.
    return (vMin - cMin) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    Rect c, v;
    if (!Bounds(&c, &v)) return;
    value = Mathf::Clamp01(value);
    float cMin = axis == 0 ? c.x : c.y, cSize = axis == 0 ? c.width : c.height;
    const float vMin = axis == 0 ? v.x : v.y, vSize = axis == 0 ? v.width : v.height;
    // Content no larger than the view counts as grown to the view's size about its pivot, so a
    // short list sits at the view's top, middle or bottom as its pivot says, whatever the value.
    if (cSize < vSize) {
        const Vector2 pivot = content_.Get()->Pivot();
        // A 40-high list in a 100-high view with pivot 1 grows 60 downwards, so its top is what
        // gets aligned.
        cMin -= (vSize - cSize) * (axis == 0 ? pivot.x : pivot.y);
        cSize = vSize;
    }
    const float hidden = cSize - vSize;
    const float wantMin = vMin - value * hidden;
    const float shift = wantMin - cMin;
    // Setting the position already shown moves nothing and fires no event.
    if (std::fabs(shift) < 1e-4f) return;
    Vector2 d = axis == 0 ? Vector2{shift, 0} : Vector2{0, shift};
    Transform* ct = content_.Get();
    Transform* vt = Viewport();
    // From viewport units to the content parent's units.
    Vector3 a = vt->TransformPoint({0, 0, 0}), b = vt->TransformPoint({d.x, d.y, 0});
    GameObject* parent = ct->GetGameObject()->Parent();
    // Both ends of the shift are converted and then subtracted, so the parent's offset cancels and
    // only its scale and rotation count. Without a parent, world units serve.
    Vector3 la = parent ? parent->GetTransform()->InverseTransformPoint(a) : a;
    Vector3 lb = parent ? parent->GetTransform()->InverseTransformPoint(b) : b;
    ct->SetLocalPosition(ct->LocalPosition() + (lb - la));
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::MoveContent(Vector2 delta) {
    Rect c, v;
    if (!Bounds(&c, &v)) return;
    // Express the move as normalised positions so that the ends clamp it.
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) continue;
        const float cSize = axis == 0 ? c.width : c.height, vSize = axis == 0 ? v.width : v.height;
        const float hidden = cSize - vSize;
        // Content that fits has no range, and the division below needs one.
        if (hidden <= 0.001f) continue;
        const float d = axis == 0 ? delta.x : delta.y;
        // Moving content up lowers the position: with 200 hidden, a delta of 20 takes 0.5 to 0.4.
        // SetNormalized does the clamping.
        SetNormalized(axis, Normalized(axis) - d / hidden);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = IsActiveAndEnabled(); }

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    Transform* vt = Viewport();
    Vector3 now, before;
    Camera::ScreenPointToWorldPointInRectangle(*vt, e.position, e.pressEventCamera, &now);
    // The previous pointer position is projected onto the same rectangle, so the difference comes
    // out in viewport units whatever the canvas scale.
    Camera::ScreenPointToWorldPointInRectangle(*vt, e.position - e.delta, e.pressEventCamera, &before);
    Vector3 d = vt->InverseTransformPoint(now) - vt->InverseTransformPoint(before);
    MoveContent({d.x, d.y});
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnCloned(const CloneMap& map) {
    map.Remap(content_);
    map.Remap(viewport_);
    // A copy made in the middle of a drag must wait for its own drag to begin.
    dragging_ = false;
}

std::string ScrollRect::Describe() const {
    Vector2 p = NormalizedPosition();
    return "pos=(" + FormatNumber(p.x) + ", " + FormatNumber(p.y) + ")";
}

}  // namespace Platform
