#pragma once
// Transform: where an object sits relative to its parent (local position, Euler rotation in degrees,
// scale) and, for user-interface objects, its rectangle relative to the parent's rectangle
// (anchors, pivot, size delta, anchored position). Every GameObject has exactly one.
//
// The local position is the one truth; the anchored position is derived from it through the
// parent's rectangle and the anchors, as the engine did.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 Position() const;  // world
    void SetPosition(Vector3 world);
    Vector3 EulerAngles() const;  // world, as the sum of the hierarchy's angles
    void SetEulerAngles(Vector3 world);
    Vector3 LossyScale() const;
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }

    // Rectangle.
    Vector2 AnchorMin() const { return Rectangle().anchorMin; }
    Vector2 AnchorMax() const { return Rectangle().anchorMax; }
    Vector2 Pivot() const { return Rectangle().pivot; }
    Vector2 SizeDelta() const { return Rectangle().sizeDelta; }
    // Changing the rectangle (anchors, pivot, size) keeps the object's own local position; the
    // children with rectangles follow it: each keeps its anchored position and size delta against
    // the new rectangle, so its place and stretched size follow its anchors (recursively).
    void SetAnchorMin(Vector2 v) { SetAnchors(v, AnchorMax()); }
    void SetAnchorMax(Vector2 v) { SetAnchors(AnchorMin(), v); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The rectangle in local coordinates (origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const { Rect r = GetRect(); return {r.width, r.height}; }
    // Sets the size along one axis (0 horizontal, 1 vertical) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Whether a rectangle was ever set (a user-interface object).
    bool HasRectangle() const { return rect_ != nullptr; }
    // Lower-left, upper-left, upper-right, lower-right in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // The axis-aligned world rectangle around the corners (hit tests).
    Rect WorldRect() const;

    std::string Describe() const override;

    Transform(const Transform& other);
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

private:
    // The rectangle, kept apart and made when first set: most objects are not user interface and
    // keep the defaults, which then cost them nothing.
    struct RectData {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100, 100};
    };
    static const RectData kDefaultRect;
    const RectData& Rectangle() const { return rect_ ? *rect_ : kDefaultRect; }
    RectData& EditRectangle();
    Rect ParentRect() const;
    Vector2 AnchorReference() const { return AnchorReferenceIn(ParentRect()); }
    // The anchor reference point and the rectangle against a given parent rectangle.
    Vector2 AnchorReferenceIn(const Rect& parent) const;
    Rect RectIn(const Rect& parent) const;
    // Applies `edit` to the rectangle; when that changes it, the children follow.
    template <class Edit>
    void EditRectangleAndFollow(Edit edit);
    // Moves the children with rectangles from `before` (this object's old rectangle) to its current one.
    void ChildrenFollow(const Rect& before, const Rect& after);

    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    RectData* rect_ = nullptr;  // from the object pools
};

using RectTransform = Transform;

}  // namespace Platform
