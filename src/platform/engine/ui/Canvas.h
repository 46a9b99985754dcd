#pragma once
// Canvas: the root of a user-interface tree. A root canvas in screen-space overlay mode covers the
// screen: its rectangle is the screen divided by the scale that fits the reference resolution's
// height, centred, so world units of its children are screen pixels at the reference size.
// Canvases in camera or world mode are seen through their camera (the main camera when unset).
// Sorting order decides which canvas lies on top for the pointer.

#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; FitToScreen(); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera) { camera_ = Handle<Camera>(camera); }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; FitToScreen(); }

    bool IsRootCanvas() const;
    // The canvas whose sorting order applies (this one when it overrides or is the root).
    const Canvas* SortingCanvas() const;
    // The camera that sees this canvas, or null for overlay canvases.
    Camera* EventCamera() const;
    // Converts a screen point to this canvas's world space.
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    float ScaleFactor() const;

protected:
    void Awake() override { FitToScreen(); }
    void LateUpdate() override { FitToScreen(); }

private:
    void FitToScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Handle<Camera> camera_;
    std::string sortingLayer_ = "Default";
    Vector2 reference_{1280, 720};
};

}  // namespace Platform
