// Button and toggle states and the fade and move routines of Utils.
#include "core/Utils.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"

namespace {

// The alpha of controls switched off, shared by Disable and DisableWithSprite so that both dim
// alike.
constexpr float kDimmed = 0.4f;

// Each direct child's image and text (grandchildren are left alone).
void SetChildrenAlpha(Platform::Selectable* control, float alpha) {
    // `control` must not be null; the public methods check it before calling. A child may carry an
    // image, a text, both or neither, hence two separate tests.
    Platform::GameObject* go = control->GetGameObject();
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        Platform::GameObject* child = go->GetChild(i);
        if (auto* image = child->GetComponent<Platform::Image>()) image->SetAlpha(alpha);
        if (auto* text = child->GetComponent<Platform::Text>()) text->SetAlpha(alpha);
    }
}

void SetOwnImageAlpha(Platform::Selectable* control, float alpha) {
    if (auto* image = control->GetImage()) image->SetAlpha(alpha);
}

}  // namespace

void Utils::SetTypedText(Platform::Text& widget, std::string text) {
    // Switched off before the text is set, so that tags in it show as typed characters and are
    // never read as markup. The widget stays that way for later texts too.
    widget.SetSupportRichText(false);
    widget.SetText(std::move(text));
}

void Utils::SetAlpha(Platform::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void Utils::ClickListener(Platform::Button* button, std::function<void()> action) {
    if (!button) return;
    // Clearing first makes repeated calls replace the action instead of stacking it, which would
    // run it several times per click. Listeners added elsewhere go as well, and an empty action
    // leaves the button with none.
    button->OnClick().RemoveAllListeners();
    if (action) button->OnClick().AddListener(std::move(action));
}

// Dims the children but leaves the control's own image as it is; DisableWithSprite dims both.
void Utils::Disable(Platform::Selectable* control) {
    if (!control) return;
    control->SetInteractable(false);
    SetChildrenAlpha(control, kDimmed);
}

void Utils::Enable(Platform::Selectable* control) {
    if (!control) return;
    control->SetInteractable(true);
    // Sets full alpha rather than the earlier one: a child drawn at 0.6 before Disable ends at 1
    // after Enable.
    SetChildrenAlpha(control, 1);
}

void Utils::Enable(Platform::Selectable* control, bool on) { on ? Enable(control) : Disable(control); }

void Utils::DisableWithSprite(Platform::Selectable* button) {
    if (!button) return;
    button->SetInteractable(false);
    SetOwnImageAlpha(button, kDimmed);
    SetChildrenAlpha(button, kDimmed);
}

void Utils::EnableWithSprite(Platform::Selectable* button) {
    if (!button) return;
    button->SetInteractable(true);
    SetOwnImageAlpha(button, 1);
    SetChildrenAlpha(button, 1);
}

void Utils::EnableWithSprite(Platform::Selectable* button, bool on) { on ? EnableWithSprite(button) : DisableWithSprite(button); }

namespace {

Platform::Routine Fade(Platform::Graphic* graphic, float from, float to, float seconds, Platform::Ease ease) {
    if (!graphic) co_return;
    // Jumps to the starting alpha whatever the graphic had before, so a fade in always begins
    // invisible. Unset leaves the tween's default easing in place. Nothing touches the raw pointer
    // after the wait.
    graphic->SetAlpha(from);
    auto tween = Platform::Tweens::Fade(graphic, to, seconds);
    if (ease != Platform::Ease::Unset) tween.SetEase(ease);
    co_await tween;
}

}  // namespace

Platform::Routine Utils::FadeIn(Platform::Text* text, float seconds) { return Fade(text, 0, 1, seconds, Platform::Ease::Unset); }
Platform::Routine Utils::FadeIn(Platform::Image* image, float seconds) { return Fade(image, 0, 1, seconds, Platform::Ease::InQuad); }
Platform::Routine Utils::FadeOut(Platform::Text* text, float seconds) { return Fade(text, 1, 0, seconds, Platform::Ease::Unset); }
Platform::Routine Utils::FadeOut(Platform::Image* image, float seconds) { return Fade(image, 1, 0, seconds, Platform::Ease::OutQuad); }

Platform::Routine Utils::MoveNHide(Platform::Transform* object, Platform::Vector3 target, float seconds) {
    if (!object) co_return;
    // The object may be destroyed while the move runs. The raw pointer could then dangle, so after
    // the wait it is reached only through the handle.
    Platform::Handle<Platform::Transform> handle(object);
    const Platform::Vector3 start = object->LocalPosition();
    co_await Platform::Tweens::LocalMove(object, target, seconds);
    if (auto* t = handle.Get()) {
        // Put back where it started and hidden in one step, with no wait in between, so it is not
        // seen jumping back and stands in its old place when it is next shown.
        t->SetLocalPosition(start);
        t->GetGameObject()->SetActive(false);
    }
}
