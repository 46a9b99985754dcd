#pragma once
// 2D trigger colliders: circles and boxes with an offset from their object, in the plane z = 0.
// Once a frame the engine finds the pairs of enabled colliders on active objects that overlap,
// and for each pair that started touching since the last frame it tells both sides: each
// collider's OnTriggerEnter listeners and every component of its object implementing
// ITriggerHandler2D. A pair is reported again only after it has stopped touching (or a side was
// disabled) and touches anew. Colliders on the same object never pair. At least one side of a pair
// must be a trigger. Boxes turn with their object's z rotation; sizes follow the world scale.

#include <cstdint>
#include <vector>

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
    Collider2D() = default;
    // A copy (Instantiate) takes the settings, not the contacts or the registration.
    Collider2D(const Collider2D& o) : Component(o), offset_(o.offset_), isTrigger_(o.isTrigger_) {}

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
    };
    virtual Shape WorldShape() const = 0;
    static bool Overlap(const Shape& a, const Shape& b);
    bool OverlapPoint(Vector2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    Vector2 offset_;
    bool isTrigger_ = true;
    int slot_ = -1;  // index in the contact search's list
    // Ids of the colliders with higher ids that this one touched after the last search, and the
    // list being built by the current one.
    std::vector<uint64_t> touching_, touchingNext_;
    UIEvent<Collider2D*> onEnter_;
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r > 0 ? r : 0; }
    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 s) { size_ = {std::fabs(s.x), std::fabs(s.y)}; }
    Shape WorldShape() const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace Platform
