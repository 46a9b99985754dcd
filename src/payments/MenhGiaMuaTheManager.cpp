/*
 * Fills and hides the rows of a two-column text table whose rows are reached by index. ShowRow
 * gets its row from RowAt, which adds copies when the index lies past the end, while Clear only
 * deactivates rows, so those already made are reused by the next fill.
 */
#include "payments/MenhGiaMuaTheManager.h"

#include "platform/engine/ui/Text.h"

using Platform::GameObject;

GameObject* MenhGiaMuaTheManager::RowAt(std::vector<Platform::Handle<GameObject>>& rows, size_t i) {
    // Dead handles go first, so indices count live rows and rows.back() can be cloned below.
    std::erase_if(rows, [](const Platform::Handle<GameObject>& r) { return !r.Get(); });
    if (rows.empty()) return nullptr;
    while (rows.size() <= i) {
        GameObject* last = rows.back().Get();
        GameObject* copy = Platform::Instantiate(last, last->Parent(), false);
        // With three rows and i = 4 the loop runs twice, and the second copy is cloned from the
        // first: "Row" gives "Row_3", then "Row_3_4".
        copy->SetName(last->Name() + "_" + std::to_string(rows.size()));
        rows.emplace_back(copy);
    }
    return rows[i].Get();
}

void MenhGiaMuaTheManager::Clear() {
    for (auto& row : lsmenhGia)
        if (GameObject* go = row.Get()) go->SetActive(false);
}

void MenhGiaMuaTheManager::ShowRow(size_t i, const std::string& left, const std::string& right) {
    GameObject* row = RowAt(lsmenhGia, i);
    if (!row) return;
    if (GameObject* t = row->Find("TxtValueCard")) t->GetComponent<Platform::Text>()->SetText(left);
    if (GameObject* t = row->Find("TxtValueMox")) t->GetComponent<Platform::Text>()->SetText(right);
    row->SetActive(true);
}

void MenhGiaMuaTheManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& row : lsmenhGia) map.Remap(row);
}

std::string MenhGiaMuaTheManager::Describe() const {
    size_t shown = 0;
    for (const auto& row : lsmenhGia)
        if (GameObject* go = row.Get(); go && go->ActiveSelf()) ++shown;
    return "rows=" + std::to_string(shown);
}
