/*
 * Keeps one tab of a bar selected and moves the selection on a click. Start shows the preset tab
 * and listens to the tabs in the list; ClickTab then decides whether a click may move the
 * selection.
 */
#include "fish_a/screens/TabManager.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/protocol/IScreenManager.h"

namespace Vurev {

void TabManager::Start() {
    SelectTab(currentTab.Get());
    Platform::Handle<TabManager> self(this);
    // Only tabs already in the list are connected; one added after Start would not reach ClickTab
    // through its event.
    for (const auto& handle : tabs)
        if (TabElement* tab = handle.Get())
            tab->OnClickEvent.Subscribe(this, [self](TabElement* clicked) {
                if (TabManager* bar = self.Get()) bar->ClickTab(clicked);
            });
}

void TabManager::SelectTab(TabElement* tab) {
    if (!tab) return;
    if (Platform::GameObject* page = tab->content.Get()) page->SetActive(true);
    if (Platform::Image* image = tab->tab.Get()) image->SetSprite(selectImage);
    if (Platform::Text* name = tab->tabName.Get()) name->SetColor(selectColor);
}

void TabManager::NonTab(TabElement* tab) {
    if (!tab) return;
    if (Platform::GameObject* page = tab->content.Get()) page->SetActive(false);
    if (Platform::Image* image = tab->tab.Get()) image->SetSprite(nonImage);
    if (Platform::Text* name = tab->tabName.Get()) name->SetColor(nonColor);
}

void TabManager::ClickTab(TabElement* tab) {
    if (!tab) return;
    // The page is tested first, so a locked tab without a page reports "COMMING_SOON".
    const char* refusal = !tab->content.Get() ? "COMMING_SOON" : tab->isLock ? "FEATURELOCK" : nullptr;
    if (refusal) {
        if (IScreenManager* screens = IScreenManager::getInst())
            screens->ShowCommandPopup(VerrinLocalization::GetTranslationText(refusal), COMMAND_SERVER::COMMING_SOON);
        return;
    }
    // The old tab is switched off before the new one is switched on, so clicking the current tab
    // again leaves its page visible.
    NonTab(currentTab.Get());
    SelectTab(tab);
    currentTab = tab;
}

std::string TabManager::Describe() const {
    const TabElement* tab = currentTab.Get();
    return tab ? "tab " + std::to_string(tab->id) : "no tab";
}

}  // namespace Vurev
