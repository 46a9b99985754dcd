/*
 * Moves a button with the pointer and, on release, tweens it to the nearest edge. Start works out
 * the limits that the release step snaps to, and the canvas found there also decides how OnDrag
 * turns the pointer into a position.
 */
#include "lobby/DragHandler.h"

#include <cmath>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"

void DragHandler::Start() {
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull())
        _myCanvas = Platform::Handle<Platform::Canvas>(engine->FindObjectOfType<Platform::Canvas>());
    const Platform::Vector2 size = GetTransform()->Size();
    if (const Platform::Canvas* canvas = _myCanvas.Get()) {
        const Platform::Vector2 reference = canvas->ReferenceResolution();
        // Half the canvas less half the button keeps the whole button in view: a 1280 x 720
        // reference and a 100 x 100 button give 590 and 310. Without a canvas the header's
        // defaults stay.
        _rightleft = reference.x / 2 - size.x / 2;
        _topdown = reference.y / 2 - size.y / 2;
    }
    _btnMiniGame = Platform::Handle<Platform::Button>(GetGameObject()->GetComponent<Platform::Button>());
}

void DragHandler::OnBeginDrag(Platform::PointerEventData&) {
    if (auto* image = GetGameObject()->GetComponent<Platform::Image>()) image->SetColor(Platform::Color::White());
    if (auto* button = _btnMiniGame.Get()) button->SetInteractable(false);
}

void DragHandler::OnDrag(Platform::PointerEventData& e) {
    Platform::Transform* t = GetTransform();
    const Platform::Canvas* canvas = _myCanvas.Get();
    // On an overlay canvas screen coordinates serve directly as the position. Otherwise the
    // pointer is projected onto the button's plane; a failed projection leaves the button where it
    // was.
    if (!canvas || canvas->GetRenderMode() == Platform::Canvas::RenderMode::ScreenSpaceOverlay) {
        t->SetPosition({e.position.x, e.position.y, 0});
        return;
    }
    Platform::Vector3 point;
    if (!Platform::Camera::ScreenPointToWorldPointInRectangle(*t, e.position, canvas->EventCamera(), &point)) return;
    t->SetPosition({point.x, point.y, t->Position().z});
}

Platform::Vector2 DragHandler::SnapTarget(Platform::Vector2 at, float rightleft, float topdown) {
    // Compares the gaps left to the side and to the top or bottom. With limits 590 and 310, (-400,
    // 100) has gaps 190 and 210 and goes to (-590, 100); (100, -250) has 490 and 60 and goes to
    // (100, -310). Equal gaps choose top or bottom.
    if (rightleft - std::fabs(at.x) < topdown - std::fabs(at.y)) return {at.x < 0 ? -rightleft : rightleft, at.y};
    return {at.x, at.y < 0 ? -topdown : topdown};
}

void DragHandler::OnEndDrag(Platform::PointerEventData&) {
    if (auto* button = _btnMiniGame.Get()) button->SetInteractable(true);
    Platform::Transform* t = GetTransform();
    const Platform::Vector2 target = SnapTarget(t->AnchoredPosition(), _rightleft, _topdown);
    Platform::Tweens::LocalMove(t, {target.x, target.y, 0}, SnapSeconds);
}
