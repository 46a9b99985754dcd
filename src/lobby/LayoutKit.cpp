/*
 * Assembles small widget trees: Node creates an object under the given parent, and the other
 * builders add components and children to it. Larger pieces reuse smaller ones, so a dropdown's
 * row is an AddButton with an AddText caption. Most builders return the main component, through
 * which the caller reaches the object. Nothing is remembered between calls; SetUsable is the one
 * function that works on a finished control.
 */
#include "lobby/LayoutKit.h"

#include "core/VerrinLocalizedText.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;

namespace LayoutKit {

GameObject* Node(const std::string& name, GameObject* parent, bool active) {
    return GameObject::Create(name, parent, active);
}

Platform::Text* AddText(GameObject* parent, const std::string& name, const std::string& text) {
    auto* t = Node(name, parent)->AddComponent<Platform::Text>();
    t->SetText(text);
    return t;
}

// The text starts empty and VerrinLocalizedText, on the same object, is given the key. IsUpper is
// set first so that the flag is in place when the key arrives.
Platform::Text* AddPhraseText(GameObject* parent, const std::string& name, const std::string& key, bool upper) {
    auto* t = AddText(parent, name, "");
    auto* shown = t->GetGameObject()->AddComponent<VerrinLocalizedText>();
    shown->IsUpper = upper;
    shown->SetPhraseName(key);
    return t;
}

// A null control is ignored, so callers can pass an optional button straight from its handle.
void SetUsable(Platform::Selectable* control, bool usable) {
    if (!control) return;
    control->SetInteractable(usable);
    GameObject* go = control->GetGameObject();
    auto* group = go->GetComponent<Platform::CanvasGroup>();
    // Added on first use and found again afterwards, so repeated calls change one alpha instead of
    // stacking groups.
    if (!group) group = go->AddComponent<Platform::CanvasGroup>();
    group->SetAlpha(usable ? 1.f : 0.5f);
}

void AddDownloadMarks(GameObject* tile) {
    AddText(tile, "Download", "Download")->GetGameObject()->SetActive(false);
    AddText(tile, "Downloading", "Downloading")->GetGameObject()->SetActive(false);
    auto* progress = Node("Progress", tile, false);
    // The fill itself stays active under the inactive bar, so switching on "Progress" alone is
    // enough to show both.
    auto* fill = Node("Image", progress)->AddComponent<Platform::Image>();
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
}

Platform::Button* AddButton(GameObject* parent, const std::string& name, const std::string& label,
                                       bool active) {
    auto* go = Node(name, parent, active);
    go->AddComponent<Platform::Image>();
    auto* b = go->AddComponent<Platform::Button>();
    // An empty label creates no "Text" child at all; AddDropdown relies on this and adds its own
    // caption to the row.
    if (!label.empty()) AddText(go, "Text", label);
    return b;
}

Platform::InputField* AddInput(GameObject* parent, const std::string& name, const std::string& hint,
                                          bool password) {
    auto* go = Node(name, parent);
    go->AddComponent<Platform::Image>();
    auto* field = go->AddComponent<Platform::InputField>();
    auto* text = AddText(go, "Text", "");
    auto* placeholder = AddText(go, "Placeholder", hint);
    // The field has to be told which child is the typed text and which the placeholder; creating
    // them under it does not link them here.
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    if (password) field->SetContentType(Platform::InputField::ContentType::Password);
    return field;
}

Platform::RawImage* AddRawImage(GameObject* parent, const std::string& name, bool active) {
    return Node(name, parent, active)->AddComponent<Platform::RawImage>();
}

Platform::Toggle* AddToggle(GameObject* parent, const std::string& name, const std::string& label,
                            Platform::ToggleGroup* group) {
    auto* go = Node(name, parent);
    go->AddComponent<Platform::Image>();
    auto* toggle = go->AddComponent<Platform::Toggle>();
    auto* check = Node("Checkmark", go)->AddComponent<Platform::Image>();
    toggle->SetCheckGraphic(check);
    AddText(go, "Label", label);
    // Without a group the toggle stands alone.
    if (group) toggle->SetGroup(group);
    return toggle;
}

ShowListObject* AddDropdown(GameObject* parent, const std::string& name, ShowListObject::KindShowList kind) {
    // Built inactive and switched on in the last step, so the widget is not active before its
    // fields, list and row template are wired.
    auto* go = Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    go->AddComponent<Platform::Button>();
    auto* list = go->AddComponent<ShowListObject>();
    list->kindshow = kind;
    list->nameObject = AddText(go, "TxtName", "");
    auto* container = Node("List", go, false);
    container->AddComponent<Platform::Image>();
    // The container is four rows high, while the content panel inside it starts at height 0
    // because it holds no real rows yet.
    container->GetTransform()->SetSizeDelta({300, 4 * ShowListObject::RowHeight});
    auto* content = Node("Content", container);
    content->GetTransform()->SetSizeDelta({300, 0});
    list->PanelListKindObjects = content;
    Platform::Button* row = AddButton(content, "Row", "", false);
    Platform::Text* caption = AddText(row->GetGameObject(), "CardName", "");
    // The hook may be unset; the row then keeps just its button and caption.
    if (LobbyNeighbours::AddDropdownRow) LobbyNeighbours::AddDropdownRow(row->GetGameObject(), caption, row);
    // The inactive row is handed over as the widget's row object and is left hidden.
    list->kindObjects = row->GetGameObject();
    go->SetActive(true);
    return list;
}

}  // namespace LayoutKit
