/*
 * Turns an amount into chip columns by peeling off decimal digits from the lowest up, and reuses
 * the column objects between amounts. Init hides the pooled columns, then takes one from GetCol
 * for each non-zero digit and activates it. A column's active flag is what marks it as taken, so
 * the hiding must come before the taking.
 */
#include "tables/framework/ChipsManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "tables/framework/ColChipManager.h"

using Platform::GameObject;

void ChipsManager::Start() {
    const Platform::Vector3 p = GetTransform()->LocalPosition();
    Pos = {p.x, p.y};
}

GameObject* ChipsManager::GetCol() {
    for (const auto& col : _poolCols)
        if (GameObject* c = col.Get(); c && !c->ActiveSelf()) return c;
    GameObject* col = ColChip ? Platform::Instantiate(ColChip.Get(), GetGameObject())
                              : ColChipManager::Build(GetGameObject(), "ColChip")->GetGameObject();
    col->GetTransform()->SetLocalScale({1, 1, 1});
    // Left inactive, hence still free: the caller must activate it before the next GetCol, or the
    // same column is handed out twice.
    col->SetActive(false);
    _poolCols.emplace_back(col);
    return col;
}

void ChipsManager::Init(int64_t coin) {
    GameObject* self = GetGameObject();
    if (coin == 0) {
        self->SetActive(false);
        return;
    }
    self->SetActive(true);
    for (const auto& col : _poolCols)
        if (GameObject* c = col.Get()) c->SetActive(false);
    _column = 0;
    if (Platform::Text* label = TxtChip.Get()) {
        label->SetText(Utils::NumberGroup(coin));
        label->GetGameObject()->SetAsFirstSibling();
    }
    // By now the old columns are hidden and the label is set, so a negative amount leaves no stale
    // chips.
    if (coin < 0) return;
    int64_t denomination = 1;
    // Zero digits use up no place: 3050 gives 5 chips of 10 at ListPos[0], then 3 of 1000 at
    // ListPos[1]. Non-zero digits beyond MaxColumns appear only in the label.
    for (int64_t rest = coin; rest > 0 && _column < MaxColumns; rest /= 10) {
        const int32_t digit = static_cast<int32_t>(rest % 10);
        if (digit != 0) {
            GameObject* col = GetCol();
            col->SetActive(true);
            const Platform::Vector2 at = ListPos[static_cast<size_t>(_column)];
            col->GetTransform()->SetLocalPosition({at.x, at.y, 0});
            // Denominations past the 32-bit range have no chip picture; they show the first.
            const int32_t type = denomination <= INT32_MAX ? static_cast<int32_t>(denomination) : 0;
            if (auto* column = col->GetComponent<ColChipManager>()) column->Init(type, digit);
            col->SetSiblingIndex(15 - _column);
            ++_column;
        }
        // Stops at 10^18, the largest power of ten an int64_t holds, so the multiplication cannot
        // overflow.
        if (denomination <= INT64_MAX / 10) denomination *= 10;
    }
}

void ChipsManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(ColChip);
    map.Remap(TxtChip);
    for (auto& col : _poolCols) map.Remap(col);
}

ChipsManager* ChipsManager::Build(GameObject* parent, const std::string& name) {
    GameObject* pile = LayoutKit::Node(name, parent, false);
    Platform::Text* label = LayoutKit::AddText(pile, "TxtChip", "");
    ColChipManager* column = ColChipManager::Build(pile, "ColChip");
    auto* manager = pile->AddComponent<ChipsManager>();
    manager->TxtChip = Platform::Handle<Platform::Text>(label);
    manager->ColChip = Platform::Handle<GameObject>(column->GetGameObject());
    pile->SetActive(true);
    return manager;
}
