/*
 * Moves a card to the pointer as a drag begins and continues; Start looks up a canvas once, and
 * its render mode decides how a screen position becomes a card position.
 */
#include "tables/framework/DragCardScript.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"

void DragCardScript::Start() {
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull())
        _canvas = Platform::Handle<Platform::Canvas>(engine->FindObjectOfType<Platform::Canvas>());
}

void DragCardScript::SetDraggedPosition(const Platform::PointerEventData& e) {
    Platform::Transform* card = GetTransform();
    const Platform::Canvas* canvas = _canvas.Get();
    // With no canvas found, the pointer's screen coordinates are used directly, as on an overlay.
    if (!canvas || canvas->GetRenderMode() == Platform::Canvas::RenderMode::ScreenSpaceOverlay) {
        card->SetPosition({e.position.x, e.position.y, 0});
        return;
    }
    const Platform::Camera* camera = Platform::Camera::Main();
    Platform::Vector3 point;
    if (camera && Platform::Camera::ScreenPointToWorldPointInRectangle(*card, e.position, camera, &point))
        card->SetPosition(point);
}
