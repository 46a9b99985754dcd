#pragma once
// Camera: an orthographic view of the world, as the portal's 2D scenes use. Its object's position
// is the centre of the view; the orthographic size is half the view's height in world units, and
// the width follows the screen's aspect. It converts screen points (pixels from the lower-left
// corner) to world points and back. The main camera is the first active one tagged "MainCamera" (else the first active one).

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class Transform;

class Camera final : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s > 0 ? s : orthographicSize_; }
    float Depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    float Aspect() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    // z of the result is the camera's z plus screenPoint.z (the distance in front of it).
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    static Camera* Main();

    // The world point on the plane of `rect` under a screen point; false when it cannot be found.
    // A null camera means a screen-space overlay canvas (screen point = world point).
    static bool ScreenPointToWorldPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3* out);

private:
    float orthographicSize_ = 5;
    float depth_ = -1;
    Color background_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace Platform
