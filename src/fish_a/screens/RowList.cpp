/*
 * Builds scrolling lists and tab bars, and manages the rows inside them. AddList and AddTabs
 * create the containers, EnsurePool prepares copies of a row template, and RowAt supplies rows one
 * by one before Fit sizes the result. Between draws, rows are either hidden in place for reuse or
 * handed back to the object pool. Checked sits between a request and its drawing step, passing on
 * only the bodies of accepted answers.
 */
#include "fish_a/screens/RowList.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/TabManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

std::pair<GameObject*, Platform::ScrollRect*> RowList::AddList(GameObject* parent, const char* name) {
    GameObject* view = LayoutKit::Node(name, parent);
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    GameObject* rows = LayoutKit::Node("Rows", view);
    auto* grid = rows->AddComponent<Platform::GridLayoutGroup>();
    grid->SetCellSize({kWidth, kRowHeight});
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount);
    // One fixed column makes the grid a plain vertical list, with cells 865 wide and 47 high.
    grid->SetConstraintCount(1);
    scroll->SetContent(rows->GetTransform());
    scroll->SetViewport(view->GetTransform());
    scroll->SetHorizontal(false);
    return {rows, scroll};
}

TabManager* RowList::AddTabs(GameObject* parent, const std::array<const char*, 3>& names,
                             const std::array<const char*, 3>& captions, Lists& panel, Scrolls& scroll) {
    GameObject* bar = LayoutKit::Node("Tabs", parent);
    auto* tabs = bar->AddComponent<TabManager>();
    // The loop index is the tab's id, its page number and its slot in panel and scroll, so a
    // caller can go from a clicked tab's id straight to its list.
    for (int i = 0; i < 3; ++i) {
        Platform::Button* button = LayoutKit::AddButton(bar, names[i], captions[i]);
        GameObject* node = button->GetGameObject();
        auto* tab = node->AddComponent<TabElement>();
        tab->id = i;
        tab->tab = node->GetComponent<Platform::Image>();
        if (GameObject* caption = node->Find("Text")) tab->tabName = caption->GetComponent<Platform::Text>();
        GameObject* page = LayoutKit::Node("Page" + std::to_string(i), parent, false);
        tab->content = page;
        auto [rows, view] = AddList(page, "Scroll");
        panel[i] = rows;
        scroll[i] = view;
        LayoutKit::Bind(tab, Handle<Platform::Button>(button), &TabElement::OnClickTab);
        tabs->tabs.emplace_back(tab);
    }
    return tabs;
}

void RowList::OnTabClick(TabManager* bar, Platform::Component* owner, std::function<void(TabElement*)> onClick) {
    if (!bar) return;
    for (const auto& handle : bar->tabs)
        if (TabElement* tab = handle.Get()) tab->OnClickEvent.Subscribe(owner, onClick);
}

std::function<void(const ResponseData&)> RowList::Checked(std::function<void(const std::string&)> draw) {
    return FishApi::UnderLoading([draw = std::move(draw)](const ResponseData& response) {
        // The check comes first in the condition, so errors are still shown when draw is empty.
        if (FishApi::CheckErrorFromServerAPI(response, COMMAND_SERVER::NONE, true) && draw) draw(response.data);
    });
}

void RowList::EnsurePool(GameObject* prefab, int size) {
    if (prefab && ObjectPool::CountPooled(prefab) == 0) ObjectPool::CreatePool(prefab, size);
}

// Relies on GetChild giving null past the last child. Callers that count up from 0 first reuse the
// existing rows, hidden ones included, and then add new ones at the end. Without a child or a
// prefab the result is null, which makes Draw stop.
GameObject* RowList::RowAt(GameObject* container, size_t index, GameObject* prefab) {
    if (!container) return nullptr;
    GameObject* row = container->GetChild(index);
    if (row) row->SetActive(true);
    else if (prefab) row = ObjectPool::Spawn(prefab, container);
    if (!row) return nullptr;
    row->GetTransform()->SetLocalScale({1, 1, 1});
    row->GetTransform()->SetLocalPosition({0, 0, 0});
    return row;
}

void RowList::Fit(GameObject* container, Platform::ScrollRect* scroll) {
    if (!container) return;
    Platform::Transform* t = container->GetTransform();
    // Ten rows give a height of 10 * 47 + 30 = 500.
    t->SetSizeDelta({kWidth, static_cast<float>(container->ChildCount()) * kRowHeight + kMargin});
    const Platform::Vector3 at = t->LocalPosition();
    t->SetLocalPosition({5, at.y - 20, at.z});
    if (auto* grid = container->GetComponent<Platform::LayoutGroup>()) grid->Rebuild();
    // Scrolling comes last because the position is relative to the content's size, which was set
    // above; 1 is the top.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

// The rows stay children of the container, which is what lets RowAt find and show them again.
void RowList::HideRows(GameObject* container) {
    if (!container) return;
    for (GameObject* row : container->Children()) row->SetActive(false);
}

void RowList::RecycleRows(GameObject* container) {
    if (!container) return;
    for (GameObject* row : container->Children()) {
        if (ObjectPool::IsSpawned(row)) {
            ObjectPool::Recycle(row);
            continue;
        }
        // A row the pool forgot (its pools were cleared): gone from the list at once.
        row->SetActive(false);
        // Detached before it is destroyed, so that RowAt cannot pick it up and Fit does not count
        // it.
        row->SetParent(nullptr, false);
        Platform::Destroy(row);
    }
}

}  // namespace Vurev
