#pragma once
// 2D trigger colliders: circles and boxes with an offset from their object, in the plane z = 0.
// Once a frame the engine finds the pairs of enabled colliders on active objects that overlap,
// and for each pair that started touching since the last frame it tells both sides: each
// collider's OnTriggerEnter listeners and every component of its object implementing
// ITriggerHandler2D. A pair is reported again only after it has stopped touching (or a side was
// disabled) and touches anew. Colliders on the same object never pair. At least one side of a pair
// must be a trigger. Boxes turn with their object's z rotation; sizes follow the world scale.

#include <cmath>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class Collider2D;

struct ITriggerHandler2D {
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) = 0;
};

class Collider2D : public Component {
public:
    // A copy (Instantiate) takes the settings, not the contacts or the registration.
    Collider2D(const Collider2D& o)
        : Component(o), offset_(o.offset_), isTrigger_(o.isTrigger_), circle_(o.circle_), extent_(o.extent_) {}
    ~Collider2D() override;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on) { isTrigger_ = on; }
    UIEvent<Collider2D*>& OnTriggerEnter() { return onEnter_; }

    // World shape, for the contact search.
    struct Shape {
        bool circle = true;
        Vector2 center;
        float radius = 0;      // circle
        Vector2 halfSize;      // box
        Vector2 axisX{1, 0};   // box axes (unit)
        Vector2 axisY{0, 1};
        Rect Bounds() const;
        // Half the width and height of the axis-aligned box around the shape.
        Vector2 HalfExtent() const {
            if (circle) return {radius, radius};
            return {std::fabs(axisX.x) * halfSize.x + std::fabs(axisY.x) * halfSize.y,
                    std::fabs(axisX.y) * halfSize.x + std::fabs(axisY.y) * halfSize.y};
        }
    };
    Shape WorldShape() const { return ComputeShape(nullptr); }
    static bool Overlap(const Shape& a, const Shape& b);
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    Collider2D(bool circle, Vector2 extent) : circle_(circle), extent_(extent) {}
    void OnEnable() override;
    void OnDisable() override;

    Vector2 offset_;
    bool isTrigger_ = true;
    const bool circle_;
    Vector2 extent_;  // the box's size, or the circle's radius twice

private:
    friend class Physics2D;
    // The sine and cosine of the object's own z angle, kept by the contact search between frames.
    struct AngleCache {
        float degrees = 0, cos = 1, sin = 0;
    };
    Shape ComputeShape(AngleCache* cache) const;

    int slot_ = -1;  // index in the contact search's list
    uint32_t serial_ = 0;  // names the collider in the search's contact set; never reused
    UIEvent<Collider2D*> onEnter_;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(true, {0.5f, 0.5f}) {}
    float Radius() const { return extent_.x; }
    void SetRadius(float r) { extent_.x = extent_.y = r > 0 ? r : 0; }
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(false, {1, 1}) {}
    Vector2 Size() const { return extent_; }
    void SetSize(Vector2 s) { extent_ = {std::fabs(s.x), std::fabs(s.y)}; }
};

}  // namespace Platform
