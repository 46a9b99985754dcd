/*
 * Collects pointer and selection events into three flags, reduces them to one state by priority,
 * and under the sprite-swap transition puts that state's sprite on the target image. The event
 * handlers set or clear their flag first and then call ApplyState, which reads the flags afresh.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform {

void Selectable::Awake() {
    if (!target_) target_ = Handle<Graphic>(GetComponent<Graphic>());
    Claim();
}

void Selectable::Claim() {
    // A former target keeps its claim when the target changes; StateLooks ignores it by checking
    // that the control still targets the graphic.
    if (Graphic* g = target_.Get()) g->claimedBy_ = Handle<Selectable>(this);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // The flag is already off here, so anything that asks during the deselection sees the control
    // as disabled.
    if (!on && GetGameObject() && EventSystem::Current().CurrentSelectedGameObject() == GetGameObject())
        EventSystem::Current().SetSelectedGameObject(nullptr);
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && GetGameObject() && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(target_.Get()); }

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a control both selected and hovered reads Selected, and a
    // disabled one hides every other flag.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (selected_) return State::Selected;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    if (transition_ != Transition::SpriteSwap) return;
    Image* img = GetImage();
    if (!img) return;
    // A sprite that code set since the last state change is the new normal look.
    if (img->GetSprite() != appliedSprite_) normalSprite_ = img->GetSprite();
    SpritePtr want;
    switch (CurrentState()) {
        case State::Disabled: want = spriteState_.disabledSprite; break;
        case State::Pressed: want = spriteState_.pressedSprite; break;
        case State::Selected: want = spriteState_.selectedSprite; break;
        case State::Highlighted: want = spriteState_.highlightedSprite; break;
        case State::Normal: break;
    }
    // A state without a sprite falls back to the normal one. Remembering what was shown tells the
    // next call whether code changed it: if B is set while the pressed sprite shows, B becomes the
    // normal look on release.
    appliedSprite_ = want ? want : normalSprite_;
    img->SetSprite(appliedSprite_);
}

void Selectable::Select() {
    if (GetGameObject()) EventSystem::Current().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    pressed_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even when not interactable, so a control disabled while held does not stay pressed.
    pressed_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState();
}

void Selectable::OnDisable() {
    // The selected flag is left alone, since selection belongs to the event system.
    pressed_ = hovered_ = false;
    ApplyState();
}

void Selectable::OnCloned(const CloneMap& map) {
    map.Remap(target_);
    Claim();
    pressed_ = hovered_ = selected_ = false;
}

std::string Selectable::Describe() const { return IsInteractable() ? "interactable" : "not interactable"; }

}  // namespace Platform
