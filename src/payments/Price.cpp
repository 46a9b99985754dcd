/*
 * Grows a list of price rows on demand and hides the surplus instead of destroying it, so later
 * calls can reuse those rows.
 */
#include "payments/Price.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

void Price::FitRows(Platform::GameObject* templ, std::vector<Platform::Handle<Platform::GameObject>>& rows,
                    size_t count, float firstY, float step) {
    if (!templ) return;
    for (auto& row : rows)
        if (Platform::GameObject* go = row.Get()) go->SetActive(true);
    while (rows.size() < count) {
        const size_t j = rows.size();
        Platform::GameObject* copy = Platform::Instantiate(templ, templ->Parent(), false);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        // With firstY -20 and step 50, row 2 lands at -120.
        copy->GetTransform()->SetAnchoredPosition({0, firstY - step * static_cast<float>(j)});
        copy->SetActive(true);
        rows.emplace_back(copy);
    }
    // With five rows and a count of 3, rows 3 and 4 are hidden.
    for (size_t i = count; i < rows.size(); ++i)
        if (Platform::GameObject* go = rows[i].Get()) go->SetActive(false);
}

Price* Price::RowAt(const std::vector<Platform::Handle<Platform::GameObject>>& rows, size_t i) {
    // An index past the end and a destroyed row both give null.
    Platform::GameObject* go = i < rows.size() ? rows[i].Get() : nullptr;
    return go ? go->GetComponent<Price>() : nullptr;
}

// Keeps a copied row writing to its own labels.
void Price::OnCloned(const Platform::CloneMap& map) {
    map.Remap(Amount);
    map.Remap(promotion);
    map.Remap(TotalPrice);
    map.Remap(iconMoney);
}
