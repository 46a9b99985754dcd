#include "platform/engine/physics/Collider2D.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

Rect Collider2D::Shape::Bounds() const {
    if (circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    const float ex = std::fabs(axisX.x) * halfSize.x + std::fabs(axisY.x) * halfSize.y;
    const float ey = std::fabs(axisX.y) * halfSize.x + std::fabs(axisY.y) * halfSize.y;
    return {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
}

namespace {
bool CircleBox(const Collider2D::Shape& c, const Collider2D::Shape& b) {
    const Vector2 d = c.center - b.center;
    const float lx = std::clamp(Vector2::Dot(d, b.axisX), -b.halfSize.x, b.halfSize.x);
    const float ly = std::clamp(Vector2::Dot(d, b.axisY), -b.halfSize.y, b.halfSize.y);
    const Vector2 nearest = b.center + b.axisX * lx + b.axisY * ly;
    return (c.center - nearest).SqrMagnitude() <= c.radius * c.radius;
}

bool BoxBox(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    const Vector2 d = b.center - a.center;
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    for (const Vector2& n : axes) {
        const float ra = a.halfSize.x * std::fabs(Vector2::Dot(a.axisX, n)) + a.halfSize.y * std::fabs(Vector2::Dot(a.axisY, n));
        const float rb = b.halfSize.x * std::fabs(Vector2::Dot(b.axisX, n)) + b.halfSize.y * std::fabs(Vector2::Dot(b.axisY, n));
        if (std::fabs(Vector2::Dot(d, n)) > ra + rb) return false;
    }
    return true;
}

// The world shape of a box or circle of local `size` at local `offset`.
Collider2D::Shape MakeShape(const Transform* t, Vector2 offset, bool circle, Vector2 size) {
    Collider2D::Shape s;
    s.circle = circle;
    const Matrix4x4 m = t->LocalToWorld();
    const Vector3 c = m.MultiplyPoint({offset.x, offset.y, 0});
    s.center = {c.x, c.y};
    const Vector3 ax = m.MultiplyVector({1, 0, 0}), ay = m.MultiplyVector({0, 1, 0});
    const float sx = Vector2(ax.x, ax.y).Magnitude(), sy = Vector2(ay.x, ay.y).Magnitude();
    if (circle) {
        s.radius = size.x * std::max(sx, sy);
        return s;
    }
    s.axisX = sx > 0 ? Vector2(ax.x, ax.y) / sx : Vector2(1, 0);
    s.axisY = sy > 0 ? Vector2(ay.x, ay.y) / sy : Vector2(0, 1);
    s.halfSize = {size.x * 0.5f * sx, size.y * 0.5f * sy};
    return s;
}
}  // namespace

bool Collider2D::Overlap(const Shape& a, const Shape& b) {
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.circle) return CircleBox(a, b);
    if (b.circle) return CircleBox(b, a);
    return BoxBox(a, b);
}

bool Collider2D::OverlapPoint(Vector2 p) const {
    Shape point;
    point.circle = true;
    point.center = p;
    return Overlap(WorldShape(), point);
}

void Collider2D::OnEnable() { Physics2D::Current().Add(this); }

void Collider2D::OnDisable() {
    if (Physics2D* p = GetEngine().FindService<Physics2D>()) p->Remove(this);
}

Collider2D::Shape CircleCollider2D::WorldShape() const {
    return MakeShape(GetTransform(), Offset(), true, {radius_, radius_});
}

Collider2D::Shape BoxCollider2D::WorldShape() const { return MakeShape(GetTransform(), Offset(), false, size_); }

}  // namespace Platform
