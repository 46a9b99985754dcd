/*
 * Choosing a tab hides the panels listed in the group and gives their buttons the unselected
 * picture, then shows the chosen panel and marks its button.
 */
#include "lobby/TabManager.h"

#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"

namespace {

void SetTabPicture(const Platform::Handle<Platform::Button>& button, const Platform::SpritePtr& sprite) {
    Platform::Button* b = button.Get();
    if (auto* image = b ? b->GetGameObject()->GetComponent<Platform::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

void TabManager::DeselectAllTab() {
    for (auto& tab : Tabs) {
        TabSubPanel* panel = tab.Get();
        if (!panel) continue;
        SetTabPicture(panel->BtnTab, ImgNotSelect);
        panel->GetGameObject()->SetActive(false);
    }
}

void TabSubPanel::OnEnable() {
    // The panel is enabled again at each showing; the flag keeps its button bound once.
    if (bound_) return;
    bound_ = true;
    if (Platform::GameObject* parent = GetGameObject()->Parent())
        tabManager = Platform::Handle<TabManager>(parent->GetComponentInParent<TabManager>());
    LayoutKit::Bind(this, BtnTab, &TabSubPanel::SetSelect);
}

void TabSubPanel::SetSelect() {
    TabManager* manager = tabManager.Get();
    // The sweep goes first: it would hide this panel too if Tabs lists it.
    if (manager) manager->DeselectAllTab();
    GetGameObject()->SetActive(true);
    SetTabPicture(BtnTab, manager ? manager->ImgSelect : nullptr);
}
