/*
 * Scales a button up while pressed, always from the size stored in Awake, so repeated presses do
 * not add up.
 */
#include "lobby/EventClickEffect.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

void EventClickEffect::Awake() { _scale = GetTransform()->LocalScale(); }

void EventClickEffect::OnPointerDown(Platform::PointerEventData&) {
    const auto* button = GetGameObject()->GetComponent<Platform::Button>();
    if (!button || !button->IsInteractable()) return;
    GetTransform()->SetLocalScale({_scale.x * ScaleTo, _scale.y * ScaleTo, 1});
}

void EventClickEffect::OnPointerUp(Platform::PointerEventData&) { Restore(); }
// An object hidden while pressed may get no release, so hiding restores the size too.
void EventClickEffect::OnDisable() { Restore(); }
void EventClickEffect::Restore() { GetTransform()->SetLocalScale({_scale.x, _scale.y, 1}); }
