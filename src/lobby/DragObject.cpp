/*
 * Drags a target by the point where it was grabbed. OnBeginDrag stores the offset that every
 * OnDrag adds back, both get the pointer from PointerPoint, and KeepInside corrects the result
 * when asked to.
 */
#include "lobby/DragObject.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"

void DragObject::Start() {
    if (!TargetObject) TargetObject = Platform::Handle<Platform::GameObject>(GetGameObject());
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull())
        _myCanvas = Platform::Handle<Platform::Canvas>(engine->FindObjectOfType<Platform::Canvas>());
}

// Falls back to the own object while no target is set, so it does not depend on Start having run.
Platform::Transform* DragObject::Target() {
    Platform::GameObject* target = TargetObject ? TargetObject.Get() : GetGameObject();
    return target ? target->GetTransform() : nullptr;
}

// True also guarantees that Target() is not null, which is why the drag methods use it unchecked
// after a successful call.
bool DragObject::PointerPoint(const Platform::PointerEventData& e, Platform::Vector3* out) {
    Platform::Transform* target = Target();
    if (!target) return false;
    const Platform::Canvas* canvas = _myCanvas.Get();
    const bool overlay = !canvas || canvas->GetRenderMode() == Platform::Canvas::RenderMode::ScreenSpaceOverlay;
    if (overlay) {
        *out = {e.position.x, e.position.y, 0};
        return true;
    }
    return Platform::Camera::ScreenPointToWorldPointInRectangle(*target, e.position, canvas->EventCamera(), out);
}

void DragObject::OnBeginDrag(Platform::PointerEventData& e) {
    Platform::Vector3 point;
    if (!PointerPoint(e, &point)) return;
    const Platform::Vector3 at = Target()->Position();
    // An element at (300, 200) grabbed at (310, 190) stores (-10, 10); with the pointer at (400,
    // 250) it then sits at (390, 260) instead of jumping its centre to the finger.
    _tempPos = {at.x - point.x, at.y - point.y, 0};
}

void DragObject::OnDrag(Platform::PointerEventData& e) {
    Platform::Vector3 point;
    if (!PointerPoint(e, &point)) return;
    Platform::Transform* target = Target();
    const Platform::Vector3 at = target->Position();
    target->SetPosition({point.x + _tempPos.x, point.y + _tempPos.y, at.z});
    if (KeepOnScreen) KeepInside(target);
}

void DragObject::KeepInside(Platform::Transform* target) {
    const Platform::Transform* screen = nullptr;
    // The walk does not stop at the first canvas: the last one found is the outermost, so a nested
    // canvas does not narrow the bounds.
    for (const Platform::GameObject* g = target->GetGameObject()->Parent(); g; g = g->Parent())
        if (g->GetComponent<Platform::Canvas>()) screen = g->GetTransform();
    if (!screen || !target->HasRectangle()) return;
    const Platform::Rect bounds = screen->WorldRect(), r = target->WorldRect();
    // Past the right or top edge first, then the left or bottom: a window larger than the screen
    // keeps its left and top edges (its title) in view.
    float dx = 0, dy = 0;
    // With bounds 0 to 1000, a window from 50 to 1250 first gets dx -250; its left edge would then
    // be at -200, so dx becomes -50 and the left edge rests at 0.
    if (r.XMax() > bounds.XMax()) dx = bounds.XMax() - r.XMax();
    if (r.x + dx < bounds.x) dx = bounds.x - r.x;
    if (r.y < bounds.y) dy = bounds.y - r.y;
    if (r.YMax() + dy > bounds.YMax()) dy = bounds.YMax() - r.YMax();
    if (dx == 0 && dy == 0) return;
    const Platform::Vector3 at = target->Position();
    target->SetPosition({at.x + dx, at.y + dy, at.z});
}

void DragObject::OnEndDrag(Platform::PointerEventData&) {
    if (Platform::Transform* target = Target()) {
        const Platform::Vector3 local = target->LocalPosition();
        target->SetLocalPosition({local.x, local.y, 0});
    }
    // Finish runs even when there is no target to settle.
    if (Finish) Finish();
}
