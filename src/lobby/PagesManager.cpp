/*
 * Keeps a current page and a page count and turns clicks on the pager's buttons into LoadPage
 * calls. LoadTotalPage resets the pager for a new list and decides which buttons exist for it;
 * LoadPage then moves the number window, the colours and the arrows and tells the owner through
 * CallLoadPage. The numbers in first, second and third are both the labels and the click targets,
 * so ShowNumbers sets them together.
 */
#include "lobby/PagesManager.h"

#include <utility>

#include "platform/engine/core/GameObject.h"

using Platform::Button;
using Platform::Handle;

namespace {

void ShowPageButton(const Handle<Button>& button, bool on) {
    if (Button* b = button.Get()) b->GetGameObject()->SetActive(on);
}

void SetColor(const Handle<Platform::Text>& text, Platform::Color color) {
    if (auto* t = text.Get()) t->SetColor(color);
}

}  // namespace

void PagesManager::Start() {
    Handle<PagesManager> self(this);
    auto bind = [&](const Handle<Button>& button, int (*page)(const PagesManager&)) {
        // The page is worked out at the click, not here, because the numbers and CurrentPage
        // change with every move. On page 4, BtnNext therefore loads 5.
        if (Button* b = button.Get())
            b->OnClick().AddListener(this, [self, page] {
                if (auto* p = self.Get()) p->LoadPage(page(*p));
            });
    };
    bind(BtnStart, [](const PagesManager&) { return 1; });
    bind(BtnPrev, [](const PagesManager& p) { return p.CurrentPage - 1; });
    bind(BtnFirst, [](const PagesManager& p) { return p.first; });
    bind(BtnSecond, [](const PagesManager& p) { return p.second; });
    bind(BtnThird, [](const PagesManager& p) { return p.third; });
    bind(BtnNext, [](const PagesManager& p) { return p.CurrentPage + 1; });
    bind(BtnEnd, [](const PagesManager& p) { return p.TotalPage; });
}

void PagesManager::ShowNumbers(int a, int b, int c) {
    first = a;
    second = b;
    third = c;
    if (auto* t = TxtFirst.Get()) t->SetText(std::to_string(a));
    if (auto* t = TxtSecond.Get()) t->SetText(std::to_string(b));
    if (auto* t = TxtThird.Get()) t->SetText(std::to_string(c));
}

void PagesManager::LoadTotalPage(int totalPage) {
    // Every button gets its state anew, since an earlier, shorter list may have hidden some. Three
    // pages then lose only the arrows, two also lose the third number, and one or none lose all
    // the numbers.
    ShowPageButton(BtnStart, false);
    ShowPageButton(BtnPrev, false);
    for (auto* b : {&BtnNext, &BtnEnd, &BtnFirst, &BtnSecond, &BtnThird}) ShowPageButton(*b, true);
    TotalPage = totalPage;
    ShowNumbers(1, 2, 3);
    if (totalPage <= 3) {
        ShowPageButton(BtnNext, false);
        ShowPageButton(BtnEnd, false);
        if (totalPage == 2) ShowPageButton(BtnThird, false);
        if (totalPage <= 1)
            for (auto* b : {&BtnFirst, &BtnSecond, &BtnThird}) ShowPageButton(*b, false);
    }
    CurrentPage = 1;
    SetColor(TxtFirst, ActiveColor);
    SetColor(TxtSecond, NorColor);
    SetColor(TxtThird, NorColor);
    MarkCurrentButton();
}

// Compares the numbers with CurrentPage, so it has to run after both are set. With MarkCurrent off
// it leaves the buttons' interactable state alone.
void PagesManager::MarkCurrentButton() {
    if (!MarkCurrent) return;
    const std::pair<const Handle<Button>*, int> numbers[] = {{&BtnFirst, first}, {&BtnSecond, second}, {&BtnThird, third}};
    for (const auto& [button, page] : numbers)
        if (Button* b = button->Get()) b->SetInteractable(page != CurrentPage);
}

void PagesManager::LoadPage(int page) {
    for (auto* t : {&TxtFirst, &TxtSecond, &TxtThird}) SetColor(*t, NorColor);
    CurrentPage = page;
    // With 10 pages, page 1 shows 1 2 3 with the first lit, page 5 shows 4 5 6 with the middle
    // lit, and page 10 shows 8 9 10 with the third lit.
    if (TotalPage > 3) {
        const bool atFirst = page == 1, atLast = page == TotalPage;
        ShowPageButton(BtnStart, !atFirst);
        ShowPageButton(BtnPrev, !atFirst);
        ShowPageButton(BtnNext, !atLast);
        ShowPageButton(BtnEnd, !atLast);
        if (atFirst) {
            ShowNumbers(1, 2, 3);
            SetColor(TxtFirst, ActiveColor);
        } else if (atLast) {
            ShowNumbers(TotalPage - 2, TotalPage - 1, TotalPage);
            SetColor(TxtThird, ActiveColor);
        } else {
            ShowNumbers(page - 1, page, page + 1);
            SetColor(TxtSecond, ActiveColor);
        }
    } else if (page >= 1 && page <= 3) {
        SetColor(page == 1 ? TxtFirst : page == 2 ? TxtSecond : TxtThird, ActiveColor);
    }
    MarkCurrentButton();
    // Called last, so the owner finds the pager already on the new page.
    if (CallLoadPage) CallLoadPage(page);
}

std::string PagesManager::Describe() const {
    return "page " + std::to_string(CurrentPage) + " of " + std::to_string(TotalPage);
}
