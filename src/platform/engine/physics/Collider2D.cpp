#include "platform/engine/physics/Collider2D.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Physics2D.h"

namespace Platform {

Rect Collider2D::Shape::Bounds() const {
    const Vector2 e = HalfExtent();
    return {center.x - e.x, center.y - e.y, 2 * e.x, 2 * e.y};
}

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

}  // namespace Platform
