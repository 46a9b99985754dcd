#pragma once
// Transform: where an object sits relative to its parent (local position, Euler rotation in degrees,
// scale) and, for user-interface objects, its rectangle relative to the parent's rectangle
// (anchors, pivot, size delta, anchored position). Every GameObject has exactly one.
//
// A rectangle's anchors, pivot, size delta and anchored position are what is stored; its local
// position follows from them through the parent's rectangle. So a rectangle keeps its anchored
// place whatever happens to its parent's rectangle, and a plain transform (no rectangle ever set)
// keeps its local position. The rectangle in local coordinates, the local position and the world
// place are kept in the transform's pooled block and worked out again only after something they
// depend on changed (the object's own values, its parent, or anything above it).

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class Transform final : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const {
        if (!HasRectangle()) return localPosition_;
        const Placement& d = Derived();
        return {d.local.x, d.local.y, localPosition_.z};
    }
    void SetLocalPosition(Vector3 p);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        localEuler_ = e;
        Invalidate();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Invalidate();
    }

    Vector3 Position() const { return Derived().position; }  // world
    void SetPosition(Vector3 world);
    Vector3 EulerAngles() const { return Derived().euler; }  // world, as the sum of the hierarchy's angles
    void SetEulerAngles(Vector3 world);
    Vector3 LossyScale() const { return Derived().lossyScale; }
    Matrix4x4 LocalToWorld() const { return Derived().world; }
    Matrix4x4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }

    // Rectangle.
    Vector2 AnchorMin() const { return Stored().anchorMin; }
    Vector2 AnchorMax() const { return Stored().anchorMax; }
    Vector2 Pivot() const { return Stored().pivot; }
    Vector2 SizeDelta() const { return Stored().sizeDelta; }
    // Changing the rectangle (anchors, pivot, size) keeps the object's own local position; the
    // children with rectangles keep their anchored positions and size deltas against the new
    // rectangle, so their places and stretched sizes follow their anchors (recursively).
    void SetAnchorMin(Vector2 v) { SetAnchors(v, AnchorMax()); }
    void SetAnchorMax(Vector2 v) { SetAnchors(AnchorMin(), v); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // The rectangle in local coordinates (origin at the pivot).
    Rect GetRect() const { return Derived().rect; }
    Vector2 Size() const { Rect r = GetRect(); return {r.width, r.height}; }
    // Sets the size along one axis (0 horizontal, 1 vertical) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Whether a rectangle was ever set (a user-interface object).
    bool HasRectangle() const { return place_ && place_->rectangle; }
    // Lower-left, upper-left, upper-right, lower-right in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // The axis-aligned world rectangle around the corners (hit tests).
    Rect WorldRect() const;

    std::string Describe() const override;

    Transform(const Transform& other);
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

private:
    friend class GameObject;
    friend class Engine;


    // The pooled block, made on the first rectangle write or the first question that needs a
    // derived value: objects that are never asked where they are and have no rectangle cost
    // nothing more. The stored part first, then what is derived from it and from the parents.
    struct Placement {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100, 100};
        Vector2 anchored{};      // a rectangle's place; a plain transform's is its local position
        bool rectangle = false;  // a rectangle was set
        bool clean = false;      // the values below hold
        Vector2 local{};         // a rectangle's local x and y
        Rect rect;
        Vector3 position;
        Vector3 euler;
        Vector3 lossyScale;
        Matrix4x4 world;
    };
    static const Placement kDefaultPlacement;
    const Placement& Stored() const { return place_ ? *place_ : kDefaultPlacement; }
    Placement& Block() const;
    // The derived values, worked out (with the parents' first) when something changed since.
    const Placement& Derived() const;
    Rect ParentRect() const;
    // The anchor reference point and the rectangle against a given parent rectangle.
    static Vector2 AnchorReferenceIn(const Placement& p, const Rect& parent);
    static Rect RectIn(const Placement& p, const Rect& parent);
    // Applies `edit` to the rectangle, keeping the object's local position.
    template <class Edit>
    void EditRectangle(Edit edit);
    // After this rectangle changed from `before` by a move to another parent (or a copy's to
    // where the copy went), the rectangles below keep the local positions they had in it.
    void ChildrenKeepLocal(const Rect& before);
    // The derived values of this object and everything below it no longer hold. An object whose
    // values do not hold has none below it that do, so the walk stops there.
    void Invalidate();

    Vector3 localPosition_{};  // a rectangle keeps only z here
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    mutable Placement* place_ = nullptr;  // from the object pools
};

using RectTransform = Transform;

}  // namespace Platform
