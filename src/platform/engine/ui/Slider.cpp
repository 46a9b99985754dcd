/*
 * Maps a value to a 0..1 fraction of its range, shows that fraction through the anchors of the
 * fill and handle, and maps a pointer position back to a value. Setters for the value, limits and
 * whole numbers, as well as the pointer, all go through Set, which clamps, redraws and then
 * notifies.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, while std::clamp requires the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

// Equal limits leave no range to divide by, so the fraction is 0.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::Set(float v, bool sendCallback) {
    const float nv = ClampValue(v);
    if (nv == value_) {
        // The fraction can change while the value does not: at value 5, raising the maximum from
        // 10 to 20 moves it from 0.5 to 0.25.
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    // Fired last, so listeners find the new value stored and the visuals up to date.
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = NormalizedValue();
    if (Transform* f = fill_.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        Image* img = f->GetGameObject()->GetComponent<Image>();
        if (img && img->GetType() == Image::Type::Filled) {
            // A filled image does its own cutting, so its rectangle keeps the full 0..1 anchors
            // set above.
            img->SetFillAmount(n);
        } else if (reverse) {
            (axis == 0 ? amin.x : amin.y) = 1 - n;
        } else {
            (axis == 0 ? amax.x : amax.y) = n;
        }
        // At 0.3, left to right spans 0 to 0.3 of the parent, and right to left spans 0.7 to 1.
        f->SetAnchors(amin, amax);
    }
    if (Transform* h = handle_.Get()) {
        Vector2 amin = h->AnchorMin(), amax = h->AnchorMax();
        // Both anchors along the axis take this one value, so the handle keeps a point there; the
        // anchors across the axis stay as laid out.
        const float p = reverse ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = p;
        (axis == 0 ? amax.x : amax.y) = p;
        h->SetAnchors(amin, amax);
        // Changing anchors keeps the local position: the knob is put on its anchor along the axis.
        Vector2 at = h->AnchoredPosition();
        (axis == 0 ? at.x : at.y) = 0;
        h->SetAnchoredPosition(at);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // The area the handle or fill moves in: their parent, else the slider itself.
    Transform* area = GetTransform();
    if (Transform* h = handle_.Get(); h && h->GetGameObject()->Parent()) area = h->GetGameObject()->Parent()->GetTransform();
    else if (Transform* f = fill_.Get(); f && f->GetGameObject()->Parent()) area = f->GetGameObject()->Parent()->GetTransform();
    Vector3 world;
    // Without a hit on the area's plane the value stays as it was.
    if (!Camera::ScreenPointToWorldPointInRectangle(*area, e.position, e.pressEventCamera, &world)) return;
    Rect r = area->WorldRect();
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    // An area from 100 with width 200 and the pointer at 150 gives 0.25, which a reversed
    // direction turns into 0.75. An area without size gives 0 before that turn.
    float t = axis == 0 ? (r.width > 0 ? (world.x - r.x) / r.width : 0) : (r.height > 0 ? (world.y - r.y) / r.height : 0);
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base selects the control and marks it pressed before the value jumps to the pointer.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(fill_);
    map.Remap(handle_);
}

std::string Slider::Describe() const {
    return "value=" + FormatNumber(value_, 3) + " [" + FormatNumber(min_, 3) + ".." + FormatNumber(max_, 3) + "]" +
           (IsInteractable() ? "" : " not interactable");
}

}  // namespace Platform
