/*
 * Builds the trend panel with its two layouts, hands each list of recent results to both, and lets
 * a button swap which one is seen. Because the hidden layout is kept up to date as well, a swap
 * only flips visibility and needs no list. Build must create the columns and dice in the order in
 * which the two layout components index them.
 */
#include "minigames/session/baucua/SoiCauBauCuaManager.h"

#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

// ---- the panel ----

void SoiCauBauCuaManager::Start() {
    if (auto* b = btnChangeTypeSoiCau.Get()) {
        Handle<SoiCauBauCuaManager> self(this);
        b->OnClick().AddListener(this, [self] {
            if (auto* m = self.Get()) m->ChangeTypeSoiCau();
        });
    }
}

void SoiCauBauCuaManager::UpdateSoiCau(const std::vector<GameHistoryBauCua>& list) {
    // Each layout is skipped on its own if its panel or component is missing, so the other is
    // still redrawn.
    if (GameObject* p = panelSoiCauType1.Get())
        if (auto* counters = p->GetComponent<SoiCauBauCuaType1>()) counters->UpdateSoiCau(list);
    if (GameObject* p = panelSoiCauType2.Get())
        if (auto* rows = p->GetComponent<SoiCauBauCuaType2>()) rows->UpdateSoiCau(list);
}

void SoiCauBauCuaManager::ChangeTypeSoiCau() {
    GameObject* first = panelSoiCauType1.Get();
    // The counters count as shown only if their parents are active too. Otherwise, or if the panel
    // is missing, the swap shows the counters and hides the rows.
    const bool firstShown = first && first->ActiveInHierarchy();
    Cells::SetShown(panelSoiCauType2, firstShown);
    Cells::SetShown(panelSoiCauType1, !firstShown);
}

SoiCauBauCuaManager* SoiCauBauCuaManager::Build(GameObject* parent, const std::vector<Platform::SpritePtr>& faces) {
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* go = Node("SoiCau", parent);
    auto* trend = go->AddComponent<SoiCauBauCuaManager>();
    trend->btnChangeTypeSoiCau = LayoutKit::AddButton(go, "BtnChangeTypeSoiCau", "Trend");
    GameObject* one = Node("PanelSoiCauType1", go);
    auto* counters = one->AddComponent<SoiCauBauCuaType1>();
    // Columns are added in gate order, since SoiCauBauCuaType1 writes the count of gate g to index
    // g - 1.
    for (int g = 1; g <= BauCuaDice::Gates; ++g) {
        GameObject* column = Node("Gate" + std::to_string(g), one);
        // The animal the column counts, over its bar (its picture is the layout's).
        Node("Face", column)->AddComponent<Platform::Image>();
        counters->lsResultCount.emplace_back(AddText(column, "TxtCount", "0"));
        auto* bar = Node("Bar", column)->AddComponent<Platform::Image>();
        // The fill amount has an effect only on an image of the Filled type, so the type is set
        // along with the empty start.
        bar->SetType(Platform::Image::Type::Filled);
        bar->SetFillAmount(0);
        counters->lsImageCount.emplace_back(bar);
    }
    trend->panelSoiCauType1 = one;
    GameObject* two = Node("PanelSoiCauType2", go, false);
    auto* rows = two->AddComponent<SoiCauBauCuaType2>();
    // The sprites must be in gate order: the rows layout takes face 5 from index 4.
    rows->lsSprite = faces;
    for (int r = 0; r < Rows; ++r) {
        // Rows start out hidden; SoiCauBauCuaType2 switches on as many as it has results for.
        GameObject* row = Node("Row" + std::to_string(r), two, false);
        auto* line = row->AddComponent<LineHistoryBauCua>();
        for (int k = 0; k < 3; ++k) {
            GameObject* bg = Node("Bg" + std::to_string(k), row);
            line->lsBackground.emplace_back(bg->AddComponent<Platform::Image>());
            // The picture is a child of its background and so is drawn over it; both lists get die
            // k at the same index, which the colouring of a die relies on.
            line->lsImageResult.emplace_back(Node("Die", bg)->AddComponent<Platform::Image>());
        }
        rows->lsHistoryBauCua.emplace_back(line);
    }
    trend->panelSoiCauType2 = two;
    return trend;
}

// Only the button and the two panels are remapped here; the layout components remap their own
// lists.
void SoiCauBauCuaManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(btnChangeTypeSoiCau);
    map.Remap(panelSoiCauType1);
    map.Remap(panelSoiCauType2);
}
