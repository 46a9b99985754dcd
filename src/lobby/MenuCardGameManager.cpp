/*
 * Turns a finished drag into one carousel step by comparing the release x with the x stored when
 * the drag began. The slide index and dots change at once, while the strip glides to a target kept
 * in _positionX, not read back from the transform. _isMoving stays set until the tween completes,
 * which keeps steps from overlapping.
 */
#include "lobby/MenuCardGameManager.h"

#include "core/Utils.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"

namespace {
constexpr float kSlideWidth = 1020;
}

void MenuCardGameManager::Start() {
    _slide = 0;
    _positionX = -508;
    ShowDots();
}

void MenuCardGameManager::ShowDots() {
    for (size_t i = 0; i < ImgSlides.size(); ++i) {
        Platform::Image* dot = ImgSlides[i].Get();
        if (!dot) continue;
        const bool current = static_cast<int>(i) == _slide;
        dot->SetColor(Utils::HexToColor(current ? "FFFFFF80" : "4D174CFF").value_or(Platform::Color{1, 1, 1, 1}));
        dot->GetTransform()->SetSizeDelta(current ? Platform::Vector2{18, 18} : Platform::Vector2{15, 15});
    }
}

void MenuCardGameManager::Move(float by) {
    _positionX += by;
    _isMoving = true;
    // The tween's callback holds a handle because the component may be destroyed before the 0.2 s
    // are over.
    Platform::Handle<MenuCardGameManager> self(this);
    Platform::Tweens::LocalMoveX(GetTransform(), _positionX, 0.2f).OnComplete([self] {
        if (auto* m = self.Get()) m->_isMoving = false;
    });
}

void MenuCardGameManager::OnDragRight() {
    if (_isMoving) return;
    if (_slide < 2) {
        ++_slide;
        ShowDots();
        Move(-kSlideWidth);
        return;
    }
    // Wrapping presets the tracked position one slide short of the target: -1528 + 1020 = -508,
    // the value Start sets for slide 0.
    _slide = 0;
    _positionX = -1528;
    ShowDots();
    Move(kSlideWidth);
}

void MenuCardGameManager::OnDragLeft() {
    if (_isMoving) return;
    if (_slide > 0) {
        --_slide;
        ShowDots();
        Move(kSlideWidth);
        return;
    }
    _slide = 2;
    _positionX = -1525;
    ShowDots();
    Move(-kSlideWidth);
}

void MenuCardGameManager::OnEndDrag(Platform::PointerEventData& e) {
    const float end = e.position.x;
    if (_beginPositionX - end > 20)
        OnDragRight();
    else if (end - _beginPositionX > 20)
        OnDragLeft();
}
