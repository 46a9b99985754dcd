/*
 * Clones a hidden template button into a named, captioned and visible sibling, and switches
 * whether a button can be pressed; the methods work only on what they are passed and keep no
 * state.
 */
#include "payments/ShopButtons.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

using Platform::Button;
using Platform::GameObject;

void ShopButtons::Place(GameObject* go, bool first) {
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    if (first)
        go->SetAsFirstSibling();
    else
        go->SetAsLastSibling();
}

Button* ShopButtons::Copy(Button* sample, const std::string& name, const std::string& caption, bool first) {
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample->GetGameObject(), sample->GetGameObject()->Parent(), false);
    copy->SetName(name);
    Place(copy, first);
    // The sample is hidden, so its copy has to be switched on.
    copy->SetActive(true);
    auto* button = copy->GetComponent<Button>();
    SetCaption(button, caption);
    return button;
}

void ShopButtons::SetCaption(Button* button, const std::string& text) {
    if (!button) return;
    if (GameObject* label = button->GetGameObject()->Find("Text"))
        if (auto* t = label->GetComponent<Platform::Text>()) t->SetText(text);
}

void ShopButtons::SetSelectable(const Platform::Handle<Button>& button, bool on) {
    // The handle is resolved first, since its button may be gone or already on its way out.
    if (Button* b = button.Get(); b && !b->GetGameObject()->IsDestroying()) b->SetInteractable(on);
}
