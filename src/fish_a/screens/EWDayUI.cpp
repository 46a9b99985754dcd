#include "fish_a/screens/EWDayUI.h"

#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;

EWDayUI* EWDayUI::Template(GameObject* grid) {
    Platform::Button* button = LayoutKit::AddButton(grid, "Cell0", "");
    auto* cell = button->GetGameObject()->AddComponent<EWDayUI>();
    LayoutKit::AddText(button->GetGameObject(), "Text", "");
    cell->Resolve();
    return cell;
}

std::vector<Platform::Handle<EWDayUI>> EWDayUI::MakeCells(EWDayUI* cell, size_t total) {
    std::vector<Platform::Handle<EWDayUI>> cells;
    if (!cell || total == 0) return cells;
    cells.emplace_back(cell);
    GameObject* parent = cell->GetGameObject()->Parent();
    for (size_t i = 1; i < total; ++i) {
        GameObject* copy = Platform::Instantiate(cell->GetGameObject(), parent);
        copy->SetName("Cell" + std::to_string(i));
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        auto* made = copy->GetComponent<EWDayUI>();
        made->Resolve();
        cells.emplace_back(made);
    }
    return cells;
}

void EWDayUI::Resolve() {
    GameObject* node = GetGameObject();
    bg = node->GetComponent<Platform::Image>();
    btn = node->GetComponent<Platform::Button>();
    GameObject* label = node->Find("Text");
    text = label ? label->GetComponent<Platform::Text>() : nullptr;
}

void EWDayUI::SetNumber(int number, std::function<void()> onClick) {
    if (Platform::Text* label = text.Get()) label->SetText(std::to_string(number));
    if (Platform::Button* button = btn.Get()) {
        button->SetInteractable(true);
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, std::move(onClick));
    }
}

void EWDayUI::SetEmpty() {
    if (Platform::Text* label = text.Get()) label->SetText("");
    if (Platform::Button* button = btn.Get()) {
        button->SetInteractable(false);
        button->OnClick().RemoveAllListeners();
    }
}

std::string EWDayUI::Describe() const {
    const Platform::Text* label = text.Get();
    const Platform::Button* button = btn.Get();
    if (!label || !button || !button->Interactable()) return ".";
    const Platform::Image* image = bg.Get();
    const bool selected = image && selectedSprite && image->GetSprite() == selectedSprite;
    return label->GetText() + (selected ? "*" : "");
}

}  // namespace Vurev
