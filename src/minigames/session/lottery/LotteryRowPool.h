#pragma once
// LotteryRowPool: the row pools of the lottery screens. A row is the first inactive pooled row,
// else a new copy of the template added to the pool; it is shown under the container with scale 1
// and local position 0. Templates live outside their containers. Rows live as long as the window and are reused.

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace LotteryRowPool {

template <class Row>
Row* Take(std::vector<Platform::Handle<Row>>& pool, Platform::GameObject* rowTemplate, Platform::Transform* container) {
    Row* row = nullptr;
    for (auto& h : pool)
        if (h && !h->GetGameObject()->ActiveSelf()) {
            row = h.Get();
            break;
        }
    if (!row) {
        if (!rowTemplate || !container) return nullptr;
        Platform::GameObject* copy = Platform::Instantiate(rowTemplate, container->GetGameObject());
        row = copy->GetComponent<Row>();
        if (!row) return nullptr;
        pool.emplace_back(row);
    }
    Platform::GameObject* go = row->GetGameObject();
    if (container && go->Parent() != container->GetGameObject()) go->SetParent(container->GetGameObject(), false);
    go->GetTransform()->SetLocalScale({1, 1, 1});
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    // Shown rows come first, in the order they were shown, so that a row's path names the first
    // shown one.
    int shown = 0;
    if (Platform::GameObject* parent = go->Parent())
        for (Platform::GameObject* sibling : parent->Children()) shown += sibling != go && sibling->ActiveSelf();
    go->SetActive(true);
    go->SetSiblingIndex(shown);
    return row;
}

template <class Row>
void HideAll(const std::vector<Platform::Handle<Row>>& pool) {
    for (const auto& h : pool)
        if (h) h->GetGameObject()->SetActive(false);
}

template <class Row>
size_t CountShown(const std::vector<Platform::Handle<Row>>& pool) {
    size_t n = 0;
    for (const auto& h : pool) n += h && h->GetGameObject()->ActiveSelf();
    return n;
}

// Sets a container's height, its width kept.
inline void SetHeight(Platform::Transform* container, float height) {
    if (container) container->SetSizeDelta({container->SizeDelta().x, height});
}

// A button bar's choice: every button usable but the chosen one. The chosen one is drawn as current
// on gold, so its label turns dark to read there, while the others' labels are white.
inline void MarkChosen(const std::vector<Platform::Handle<Platform::Button>>& buttons, int32_t index) {
    constexpr Platform::Color kOnGold{0x1A / 255.f, 0x1A / 255.f, 0x1A / 255.f, 1};
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = buttons[i].Get();
        if (!b) continue;
        const bool chosen = static_cast<int32_t>(i) == index;
        b->SetInteractable(!chosen);
        if (auto* label = b->GetGameObject()->GetComponentInChildren<Platform::Text>(true))
            label->SetColor(chosen ? kOnGold : Platform::Color::White());
    }
}

}  // namespace LotteryRowPool
