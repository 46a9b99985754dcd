/*
 * Keeps a button's scale in step with its state: each pointer or selection event goes to the base
 * button first, which may change the state, and ScaleByState then reads the result.
 */
#include "fish_b/views/panels/MyButton.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

void MyButton::Awake() {
    Platform::Button::Awake();
    Platform::SpriteState sprites = GetSpriteState();
    // With no highlighted sprite, hovering does not swap the picture.
    sprites.highlightedSprite.reset();
    SetSpriteState(std::move(sprites));
}

void MyButton::ScaleByState() {
    const float s = CurrentState() == State::Pressed ? 0.9f : 1.f;
    GetTransform()->SetLocalScale({s, s, s});
}

void MyButton::OnPointerDown(Platform::PointerEventData& e) {
    Platform::Button::OnPointerDown(e);
    ScaleByState();
}

void MyButton::OnPointerUp(Platform::PointerEventData& e) {
    Platform::Button::OnPointerUp(e);
    ScaleByState();
}

void MyButton::OnPointerEnter(Platform::PointerEventData& e) {
    Platform::Button::OnPointerEnter(e);
    ScaleByState();
}

void MyButton::OnPointerExit(Platform::PointerEventData& e) {
    Platform::Button::OnPointerExit(e);
    ScaleByState();
}

void MyButton::OnSelect() {
    Platform::Button::OnSelect();
    ScaleByState();
}

void MyButton::OnDeselect() {
    Platform::Button::OnDeselect();
    ScaleByState();
}

void MyButton::OnDisable() {
    Platform::Button::OnDisable();
    // A button disabled while pressed may get no release event, so full size is restored here;
    // otherwise it could reappear at 0.9.
    GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace Vantora
