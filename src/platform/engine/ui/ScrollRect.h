#pragma once
// ScrollRect: a viewport onto a larger content rectangle. The normalised position is 0..1 on each
// axis: (0, 0) shows the content's lower-left end, vertical 1 its top. Dragging moves the content
// with the pointer, kept within its ends. Content no larger than the viewport does not drag; set to
// any position it sits by its pivot (pivot 1 at the view's top, 0.5 in its middle, 0 at its bottom).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Transform* Content() const { return content_.Get(); }
    void SetContent(Transform* t) { content_ = Handle<Transform>(t); }
    // The visible area; the scroll view's own rectangle when unset.
    Transform* Viewport() const;
    void SetViewport(Transform* t) { viewport_ = Handle<Transform>(t); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p) { SetNormalized(0, p.x); SetNormalized(1, p.y); }
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    void StopMovement() {}
    bool IsDragging() const { return dragging_; }

    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

private:
    // Content and view bounds in the viewport's space: min corner and size.
    bool Bounds(Rect* content, Rect* view) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float v);
    // Moves the content by `delta` in viewport units, clamped to its ends.
    void MoveContent(Vector2 delta);

    Handle<Transform> content_, viewport_;
    bool horizontal_ = false, vertical_ = true;
    bool dragging_ = false;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace Platform
