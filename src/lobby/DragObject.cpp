#include "lobby/DragObject.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"

void DragObject::Start() {
    if (!TargetObject) TargetObject = Platform::Handle<Platform::GameObject>(GetGameObject());
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull())
        _myCanvas = Platform::Handle<Platform::Canvas>(engine->FindObjectOfType<Platform::Canvas>());
}

Platform::Transform* DragObject::Target() {
    Platform::GameObject* target = TargetObject ? TargetObject.Get() : GetGameObject();
    return target ? target->GetTransform() : nullptr;
}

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
    _tempPos = {at.x - point.x, at.y - point.y, 0};
}

void DragObject::OnDrag(Platform::PointerEventData& e) {
    Platform::Vector3 point;
    if (!PointerPoint(e, &point)) return;
    Platform::Transform* target = Target();
    const Platform::Vector3 at = target->Position();
    target->SetPosition({point.x + _tempPos.x, point.y + _tempPos.y, at.z});
}

void DragObject::OnEndDrag(Platform::PointerEventData&) {
    if (Platform::Transform* target = Target()) {
        const Platform::Vector3 local = target->LocalPosition();
        target->SetLocalPosition({local.x, local.y, 0});
    }
    if (Finish) Finish();
}
