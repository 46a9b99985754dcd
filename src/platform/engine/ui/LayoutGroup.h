#pragma once
// Layout groups place the visible children of their object by sibling order: in a row
// (HorizontalLayoutGroup), in a column (VerticalLayoutGroup) or in a grid (GridLayoutGroup, its own
// file). Children hidden with SetActive(false) take no place. The layout runs once a frame after
// LateUpdate and whenever Rebuild is called (code that reads positions right after adding rows).
// Children keep their own sizes unless the group controls them; anchors become the upper-left
// corner, as the engine did.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Platform {

class Transform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    // Places the children now.
    virtual void Rebuild() = 0;
    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

protected:
    void LateUpdate() override { Rebuild(); }
    // The children that take part, in sibling order.
    std::vector<Transform*> LayoutChildren() const;
    // Puts a child's upper-left corner at (x, y) below and right of the parent's upper-left corner.
    static void PlaceChild(Transform* child, float x, float y, float w, float h);
    // 0, 0.5 or 1 along the axis for the alignment.
    float AlignmentFraction(int axis) const;

    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { controlWidth_ = on; }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { controlHeight_ = on; }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on) { expandWidth_ = on; }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on) { expandHeight_ = on; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { reverse_ = on; }

    void Rebuild() override;
    Vector2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0 row, 1 column
    float spacing_ = 0;
    bool controlWidth_ = false, controlHeight_ = false;
    bool expandWidth_ = true, expandHeight_ = true;
    bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace Platform
