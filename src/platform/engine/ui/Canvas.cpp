/*
 * Finds which canvas in a chain of nested ones decides sorting and camera, and keeps an overlay
 * root the size of the screen. The lookups climb the parents on each call and cache nothing, so
 * reparenting needs no notice.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

bool Canvas::IsRootCanvas() const {
    GameObject* go = GetGameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// The climb stops at the nearest ancestor that overrides sorting; if none does, the outermost
// canvas is left in `best`.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* best = this;
    GameObject* go = GetGameObject();
    if (overrideSorting_ || !go) return this;
    for (GameObject* p = go->Parent(); p; p = p->Parent()) {
        if (auto* c = p->GetComponent<Canvas>()) {
            best = c;
            if (c->overrideSorting_) break;
        }
    }
    return best;
}

// Only the outermost canvas's mode and camera count; a nested canvas's own settings are ignored.
Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    for (GameObject* p = GetGameObject(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->camera_ ? root->camera_.Get() : Camera::Main();
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    Camera* cam = EventCamera();
    if (!cam) return screenPoint;
    return cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

// A reference height of zero or less gives scale 1, which avoids a division by zero.
float Canvas::ScaleFactor() const {
    return reference_.y > 0 ? static_cast<float>(Screen::Height()) / reference_.y : 1.f;
}

void Canvas::FitToScreen() {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !GetGameObject() || !IsRootCanvas()) return;
    Transform* t = GetTransform();
    const float s = ScaleFactor();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t->SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen back: at 1920x1080 with reference height 720 the scale is
    // 1.5 and the size 1280x720.
    t->SetSizeDelta({w / s, h / s});
    t->SetLocalScale({s, s, 1});
    t->SetLocalEulerAngles({});
    if (GetGameObject()->Parent()) t->SetPosition({w / 2, h / 2, 0});
    else t->SetLocalPosition({w / 2, h / 2, 0});
}

}  // namespace Platform
