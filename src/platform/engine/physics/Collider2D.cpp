#include "platform/engine/physics/Collider2D.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

Rect Collider2D::Shape::Bounds() const {
    const Vector2 e = HalfExtent();
    return {center.x - e.x, center.y - e.y, 2 * e.x, 2 * e.y};
}

namespace {
// The 2D affine map x' = a*x + c*y + tx, y' = b*x + d*y + ty of a transform chain that only turns
// about z (the usual case for 2D objects); false when some level turns about x or y.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
// `unit` tells whether every level has a scale of 1 (the axes are then of length 1). `cache` holds
// the sine and cosine of the first level's angle.
template <class Cache>
bool PlanarLocalToWorld(const Transform* t, Cache* cache, Affine2D& m, bool& unit) {
    unit = true;
    for (bool first = true; t; first = false) {
        const Vector3 e = t->LocalEulerAngles();
        if (e.x != 0 || e.y != 0) return false;
        float cz = 1, sz = 0;
        if (first && cache && cache->degrees == e.z) {
            cz = cache->cos;
            sz = cache->sin;
        } else if (e.z != 0) {
            const float z = e.z * Mathf::Deg2Rad;
            cz = std::cos(z);
            sz = std::sin(z);
            if (first && cache) *cache = {e.z, cz, sz};
        }
        const Vector3 s = t->LocalScale(), p = t->LocalPosition();
        unit = unit && s.x == 1 && s.y == 1;
        const float la = cz * s.x, lb = sz * s.x, lc = -sz * s.y, ld = cz * s.y;
        if (first) {
            m = {la, lb, lc, ld, p.x, p.y};
        } else {
            m = {la * m.a + lc * m.b, lb * m.a + ld * m.b, la * m.c + lc * m.d, lb * m.c + ld * m.d,
                 la * m.tx + lc * m.ty + p.x, lb * m.tx + ld * m.ty + p.y};
        }
        const GameObject* go = t->GetGameObject();
        t = go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
    }
    return true;
}

}  // namespace

bool Collider2D::OverlapPoint(Vector2 p) const {
    Shape point;
    point.circle = true;
    point.center = p;
    return Overlap(WorldShape(), point);
}

// A collider is normally taken out of the search when disabled; this covers one freed without that.
Collider2D::~Collider2D() {
    if (slot_ < 0 || !GetGameObject()) return;
    if (Physics2D* p = GetEngine().FindService<Physics2D>()) p->Remove(this);
}

void Collider2D::OnEnable() { Physics2D::Current().Add(this); }

void Collider2D::OnDisable() {
    if (Physics2D* p = GetEngine().FindService<Physics2D>()) p->Remove(this);
}

Collider2D::Shape Collider2D::ComputeShape(AngleCache* cache) const {
    Shape s;
    s.circle = circle_;
    const Transform* t = GetTransform();
    Vector2 ax, ay;
    bool unit = false;
    if (Affine2D m; t && PlanarLocalToWorld(t, cache, m, unit)) {
        s.center = {m.a * offset_.x + m.c * offset_.y + m.tx, m.b * offset_.x + m.d * offset_.y + m.ty};
        ax = {m.a, m.b};
        ay = {m.c, m.d};
    } else {
        unit = false;
        const Matrix4x4 w = t ? t->LocalToWorld() : Matrix4x4{};
        const Vector3 c = w.MultiplyPoint({offset_.x, offset_.y, 0});
        s.center = {c.x, c.y};
        const Vector3 x = w.MultiplyVector({1, 0, 0}), y = w.MultiplyVector({0, 1, 0});
        ax = {x.x, x.y};
        ay = {y.x, y.y};
    }
    // Turning alone keeps the axes' length at 1, so the common case needs no square roots.
    const float sx = unit ? 1.f : ax.Magnitude(), sy = unit ? 1.f : ay.Magnitude();
    if (circle_) {
        s.radius = extent_.x * std::max(sx, sy);
        return s;
    }
    if (unit) {
        s.axisX = ax;
        s.axisY = ay;
    } else {
        s.axisX = sx > 0 ? ax / sx : Vector2(1, 0);
        s.axisY = sy > 0 ? ay / sy : Vector2(0, 1);
    }
    s.halfSize = {extent_.x * 0.5f * sx, extent_.y * 0.5f * sy};
    return s;
}

}  // namespace Platform
