#include "lobby/GuideManager.h"

#include "lobby/LayoutKit.h"

void GuideManager::Awake() {
    LayoutKit::Bind(this, BtnNext, &GuideManager::OnClickNext);
    LayoutKit::Bind(this, BtnPrev, &GuideManager::OnClickPrev);
    LayoutKit::Bind(this, BtnClose, &GuideManager::OnClickClose);
}

void GuideManager::ShowPage(int page) {
    for (auto& p : Pages)
        if (auto* go = p.Get()) go->SetActive(false);
    if (page < 0 || page >= static_cast<int>(Pages.size())) return;
    currentPage = page;
    if (auto* go = Pages[static_cast<size_t>(page)].Get()) go->SetActive(true);
}

void GuideManager::OnClickNext() {
    const int last = static_cast<int>(Pages.size()) - 1;
    ShowPage(currentPage < last ? currentPage + 1 : 0);
}

void GuideManager::OnClickPrev() {
    const int last = static_cast<int>(Pages.size()) - 1;
    ShowPage(currentPage > 0 ? currentPage - 1 : last);
}

void GuideManager::OnClickClose() { GetGameObject()->SetActive(false); }
