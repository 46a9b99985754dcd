/*
 * Draws a stake as columns of decimal chips: Init walks the digits from the units up and gives
 * each non-zero digit a column from a pool. Pooled columns are hidden and reused rather than
 * destroyed, and being hidden is what marks one as free. _column counts the places used, and
 * _shown records what was drawn for the readers.
 */
#include "tables/casino_b/blackjack/BlackjackChipInGate.h"

#include <limits>

#include "core/Utils.h"
#include "platform/engine/core/Transform.h"
#include "tables/framework/ColChipManager.h"

using Platform::GameObject;

ColChipManager* BlackjackChipInGate::GetCol() {
    for (const auto& col : _poolCols)
        if (ColChipManager* c = col.Get(); c && !c->GetGameObject()->ActiveSelf()) return c;
    ColChipManager* col = nullptr;
    // Falls back to a freshly built column when there is no template or its copy has no
    // ColChipManager.
    if (GameObject* sample = ColChip.Get()) {
        GameObject* copy = Platform::Instantiate(sample, GetGameObject());
        col = copy->GetComponent<ColChipManager>();
    }
    if (!col) col = ColChipManager::Build(GetGameObject(), "ColChip");
    col->GetTransform()->SetLocalScale({1, 1, 1});
    // Handed out hidden like a reused one; the caller must activate it before asking again, or the
    // same column comes back.
    col->GetGameObject()->SetActive(false);
    _poolCols.emplace_back(col);
    return col;
}

void BlackjackChipInGate::Init(int64_t coin) {
    GameObject* holder = GetGameObject();
    if (coin == 0) {
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    // Frees every pooled column, so the loop below reuses them before making new ones.
    for (const auto& col : _poolCols)
        if (ColChipManager* c = col.Get()) c->GetGameObject()->SetActive(false);
    _column = 0;
    _shown.clear();
    if (coin < 0) return;
    int64_t unit = 1;  // 10^k for the digit at place k
    // Zero digits take no place: 5,030 gives 3 chips of 10 in the first place and 5 of 1,000 in
    // the second. With two places, 1,234 shows 4 of 1 and 3 of 10, and the rest is not drawn.
    for (int64_t rest = coin; rest > 0 && _column < MaxColumns; rest /= 10) {
        const auto digit = static_cast<int32_t>(rest % 10);
        // A chip value beyond what a column can name is not drawn.
        if (digit != 0 && static_cast<size_t>(_column) < _listPos.size() && unit <= std::numeric_limits<int32_t>::max()) {
            ColChipManager* col = GetCol();
            GameObject* node = col->GetGameObject();
            const Platform::Vector2 at = _listPos[static_cast<size_t>(_column)];
            node->GetTransform()->SetLocalPosition({at.x, at.y, 0});
            node->SetActive(true);
            col->InitCasino(EGame::Blackjack, static_cast<int32_t>(unit), digit);
            node->SetSiblingIndex(15 - _column);
            _shown.emplace_back(unit, digit);
            ++_column;
        }
        // Grows only when another digit follows. A 19-digit amount thus ends at 10^18; one more
        // step would overflow int64_t.
        if (rest >= 10) unit *= 10;
    }
}

std::string BlackjackChipInGate::Describe() const {
    if (!GetGameObject()->ActiveSelf()) return "hidden";
    std::string text;
    for (const auto& [value, count] : _shown) text += (text.empty() ? "" : " ") + std::to_string(count) + "x" + Utils::NumberGroup(value);
    return text.empty() ? "none" : text;
}

BlackjackChipInGate* BlackjackChipInGate::Build(GameObject* parent, const std::string& name) {
    auto* holder = GameObject::Create(name, parent, false);
    auto* chips = holder->AddComponent<BlackjackChipInGate>();
    // The template stays out of _poolCols, so GetCol copies it but never hands it out.
    chips->ColChip = ColChipManager::Build(holder, "ColChip")->GetGameObject();
    chips->ColChip->SetActive(false);
    return chips;
}
