/*
 * Pages a fetched list locally: a tab click asks the derived panel to fetch, Begin takes the new
 * list's row count and resets the bar, and later page turns go through GetInfo alone. MoneyType,
 * pageCount and currentPage are the state the click handlers share. A page change stores
 * currentPage, recolours the page buttons and then has the derived panel fill the rows.
 */
#include "minigames/spin/phuc_sinh/PhucSinhPager.h"

#include <cstdio>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/spin/SpinRows.h"
#include "platform/engine/ui/Image.h"

namespace PhucSinh {

using Platform::Handle;

// Levels count from 1 and any money type but 1 reads the coin row: (2, 2) gives "10.000". The
// range check keeps roomId - 1 inside the arrays.
std::string PhucSinhPager::RoomLabel(int moneyType, int roomId) {
    static const char* const gold[] = {"100", "1.000", "10.000"};
    static const char* const coin[] = {"1.000", "10.000", "100.000"};
    if (roomId < 1 || roomId > 3) return {};
    return moneyType == 1 ? gold[roomId - 1] : coin[roomId - 1];
}

std::string PhucSinhPager::FormatTime(const Platform::Json::DateTime& t) { return SpinRows::FormatTime(t); }

void PhucSinhPager::Awake() {
    currentPage = 1;
    Handle<PhucSinhPager> self(this);
    LayoutKit::Bind(this, BtnArrowLeft, &PhucSinhPager::OnClickArrowLeft);
    LayoutKit::Bind(this, BtnArrowRight, &PhucSinhPager::OnClickArrowRight);
    LayoutKit::Bind(this, BtnClose, &PhucSinhPager::OnClickClose);
    for (size_t i = 0; i < BtnPages.size(); ++i)
        if (auto* b = BtnPages[i].Get()) b->OnClick().AddListener(this, [self, i] {
            if (auto* p = self.Get()) p->onClickOnePage(static_cast<int>(i) + 1);
        });
    // The init-capture copies kind because C++17 does not let a lambda capture a structured
    // binding directly.
    for (auto [tab, kind] : {std::pair{BtnGold.Get(), 1}, {BtnCoin.Get(), 2}})
        if (tab) tab->OnClick().AddListener(this, [self, kind = kind] {
            if (auto* p = self.Get()) p->OnTab(kind);
        });
}

// The tab of the shown kind is disabled, so it cannot be clicked to refetch itself. An empty list
// still has one page and still reaches GetInfo; 23 rows at 5 a page give (23 + 4) / 5 = 5 pages.
void PhucSinhPager::Begin(int count, int moneyType) {
    MoneyType = moneyType;
    if (auto* b = BtnGold.Get()) b->SetInteractable(moneyType != 1);
    if (auto* b = BtnCoin.Get()) b->SetInteractable(moneyType == 1);
    listCount = count;
    pageCount = PageCount(count, RowsPerPage());
    currentPage = 1;
    ChangeButtonState(1);
    GetInfo(moneyType, 1);
}

void PhucSinhPager::OnTab(int moneyType) {
    MoneyType = moneyType;
    Fetch(moneyType);
}

// Does no range check: the arrow handlers test the bounds before calling.
void PhucSinhPager::Turn(int page) {
    currentPage = page;
    Utils::Log("Page: " + std::to_string(page));
    ChangeButtonState(page);
    GetInfo(MoneyType, page);
}

void PhucSinhPager::OnClickArrowLeft() {
    if (currentPage > 1) Turn(currentPage - 1);
}

// Two limits apply: a list of 12 pages still stops at page 10.
void PhucSinhPager::OnClickArrowRight() {
    if (currentPage >= MaxPage || currentPage >= pageCount) return;
    Turn(currentPage + 1);
}

void PhucSinhPager::onClickOnePage(int page) {
    if (page == currentPage || page > pageCount || page < 1) {
        NoSuchPage();
        return;
    }
    currentPage = page;
    ChangeButtonState(page);
    GetInfo(MoneyType, page);
}

// A page without a button leaves them all in the off colour.
void PhucSinhPager::ChangeButtonState(int page) {
    for (size_t k = 0; k < BtnPages.size(); ++k)
        if (auto* b = BtnPages[k].Get())
            if (auto* img = b->GetComponent<Platform::Image>()) img->SetColor(static_cast<int>(k) + 1 == page ? PageOn : PageOff);
}

void PhucSinhPager::OnClickClose() {
    currentPage = 1;
    ClearData();
    ChangeButtonState(1);
    Closing();
    GetGameObject()->SetActive(false);
}

// Page buttons are appended in order, since index k stands for page k + 1; a second call would add
// a second set.
void PhucSinhPager::BuildBar(Platform::GameObject* panel) {
    using LayoutKit::AddButton;
    BtnGold = AddButton(panel, "BtnGold", "Gold");
    BtnCoin = AddButton(panel, "BtnCoin", "Coin");
    BtnClose = AddButton(panel, "BtnClose", "X");
    BtnArrowLeft = AddButton(panel, "BtnArrowLeft", "<");
    BtnArrowRight = AddButton(panel, "BtnArrowRight", ">");
    auto* pages = LayoutKit::Node("Pages", panel);
    for (int k = 1; k <= MaxPage; ++k) BtnPages.emplace_back(AddButton(pages, "BtnPage" + std::to_string(k), std::to_string(k)));
}

void PhucSinhPager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&BtnGold, &BtnCoin, &BtnClose, &BtnArrowLeft, &BtnArrowRight}) map.Remap(*h);
    for (auto& h : BtnPages) map.Remap(h);
}

}  // namespace PhucSinh
