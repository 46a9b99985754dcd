/*
 * Pages through a list with three numbered buttons and jump buttons. LoadTotalPage sets the page
 * count and goes back to page 1; a tap then runs LoadPage, which moves the buttons through
 * ShowPage and passes the page to CallLoadPage. The values first, second and third are both the
 * labels and the pages those buttons open, so a change to them needs a call to Label.
 */
#include "slots/engine/predict/PageManager.h"

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace {
void Show(const Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(on);
}
}  // namespace

void PageManager::Awake() {
    // The page is a function, not a number, because it must be read at the tap: currentPage, the
    // three numbers and TotalPage change after the wiring.
    auto bind = [this](const Platform::Handle<Platform::Button>& button, std::function<int32_t()> page) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [this, page] { LoadPage(page()); });
    };
    bind(btnStart, [] { return 1; });
    bind(btnBack, [this] { return currentPage - 1; });
    bind(btnFirst, [this] { return first; });
    bind(btnSecond, [this] { return second; });
    bind(btnThird, [this] { return third; });
    bind(btnNext, [this] { return currentPage + 1; });
    bind(btnEnd, [this] { return TotalPage; });
}

void PageManager::Paint(const Platform::Handle<Platform::Button>& button, bool active) {
    auto* b = button.Get();
    auto* image = b ? b->GetGameObject()->GetComponent<Platform::Image>() : nullptr;
    if (image) image->SetColor(active ? activeColor : norColor);
}

void PageManager::Label() {
    if (txtFirst) txtFirst->SetText(std::to_string(first));
    if (txtSecond) txtSecond->SetText(std::to_string(second));
    if (txtThird) txtThird->SetText(std::to_string(third));
}

void PageManager::LoadTotalPage(int32_t totalPage) {
    Show(btnStart, false);
    Show(btnBack, false);
    for (auto* b : {&btnNext, &btnEnd, &btnFirst, &btnSecond, &btnThird}) Show(*b, true);
    TotalPage = totalPage;
    // Up to three pages fit on the numbered buttons, so the jump buttons stay hidden; with 0 or 1
    // page the numbered ones go too.
    if (totalPage <= 3) {
        Show(btnNext, false);
        Show(btnEnd, false);
        if (totalPage == 2) Show(btnThird, false);
        if (totalPage <= 1)
            for (auto* b : {&btnFirst, &btnSecond, &btnThird}) Show(*b, false);
    }
    currentPage = 1;
    first = 1, second = 2, third = 3;
    Label();
    Paint(btnFirst, true);
    Paint(btnSecond, false);
    Paint(btnThird, false);
}

void PageManager::LoadPage(int32_t page) {
    // Moved first, so currentPage is already the new page when the callback runs.
    ShowPage(page);
    if (CallLoadPage) CallLoadPage(page);
}

void PageManager::ShowPage(int32_t page) {
    for (auto* b : {&btnFirst, &btnSecond, &btnThird}) Paint(*b, false);
    if (TotalPage > 3) {
        const bool atFirst = page == 1, atLast = page == TotalPage;
        Paint(atFirst ? btnFirst : atLast ? btnThird : btnSecond, true);
        Show(btnStart, !atFirst);
        Show(btnBack, !atFirst);
        Show(btnNext, !atLast);
        Show(btnEnd, !atLast);
        // The current page sits in the middle except at the ends: of 10 pages, page 1 gives 1 2 3,
        // page 5 gives 4 5 6 and page 10 gives 8 9 10.
        const int32_t low = atFirst ? 1 : atLast ? TotalPage - 2 : page - 1;
        first = low, second = low + 1, third = low + 2;
        Label();
    } else if (page >= 1 && page <= 3) {
        // The labels stay 1 2 3 here, so the page number is the button's position; a page outside
        // 1..3 colours none.
        Paint(page == 1 ? btnFirst : page == 2 ? btnSecond : btnThird, true);
    }
    currentPage = page;
}

std::string PageManager::Describe() const {
    return "page " + std::to_string(currentPage) + " of " + std::to_string(TotalPage) + ", buttons " +
           std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(third);
}
