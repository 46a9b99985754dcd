/*
 * Converts between screen pixels and world units around the camera object's position, and picks
 * the main camera. Both conversions scale by UnitsPerPixel and are inverses of each other, so they
 * must change together.
 */
#include "platform/engine/ui/Camera.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

float Camera::UnitsPerPixel() const { return 2 * orthographicSize_ / static_cast<float>(Screen::Height()); }

// Offsets from the screen centre are scaled and added to the camera's position. With size 5 and a
// 720 pixel high screen, one pixel is 10 / 720 units, so y = 720 lies 360 pixels up, 5 units above
// the centre.
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const Vector3 c = GetTransform()->Position();
    const float k = UnitsPerPixel();
    return {c.x + (screenPoint.x - Screen::Width() / 2.f) * k, c.y + (screenPoint.y - Screen::Height() / 2.f) * k,
            c.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Vector3 c = GetTransform()->Position();
    const float k = UnitsPerPixel();
    return {(worldPoint.x - c.x) / k + Screen::Width() / 2.f, (worldPoint.y - c.y) / k + Screen::Height() / 2.f,
            worldPoint.z - c.z};
}

Camera* Camera::Main() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    Camera* any = nullptr;
    for (Camera* c : e->FindObjectsOfType<Camera>()) {
        if (!c->Enabled()) continue;
        if (c->GetGameObject()->CompareTag("MainCamera")) return c;
        // Kept as the fallback while the search for a tagged camera goes on.
        if (!any) any = c;
    }
    return any;
}

bool Camera::ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                                Vector3* out) {
    const float planeZ = rect.Position().z;
    if (!camera) {
        if (out) *out = {screenPoint.x, screenPoint.y, planeZ};
        return true;
    }
    Vector3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    // The rectangle's z replaces the camera's; `out` may be null.
    if (out) *out = {w.x, w.y, planeZ};
    return true;
}

}  // namespace Platform
