/*
 * Shows a list of winners page by page in a fixed set of text rows that are refilled, not rebuilt,
 * on each page change. Show copies the list and opens the first page; the previous and next
 * buttons then move the page index, and ShowPage redraws from the copy. Build makes the hidden
 * panel with its rows and buttons, and closing only hides it, so the list and page stay until the
 * next Show.
 */
#include "tables/casino_a/sicbo/JackpotWinnerList.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LookImage.h"

// The three buttons must be set before this runs. The click handlers hold a handle and test it on
// each tap, so a tap after the list is gone does nothing.
void JackpotWinnerList::Awake() {
    Platform::Handle<JackpotWinnerList> self(this);
    Utils::ClickListener(btnNext.Get(), [self] {
        // With 25 winners there are 3 pages, so this moves on from page 0 and page 1 and stops at
        // page 2.
        if (auto* l = self.Get(); l && l->_page + 1 < l->Pages()) l->ShowPage(l->_page + 1);
    });
    Utils::ClickListener(btnPrevious.Get(), [self] {
        // The page index is unsigned, so going below 0 would wrap to a huge number.
        if (auto* l = self.Get(); l && l->_page > 0) l->ShowPage(l->_page - 1);
    });
    Utils::ClickListener(btnClose.Get(), [self] {
        if (auto* l = self.Get()) l->GetGameObject()->SetActive(false);
    });
}

void JackpotWinnerList::Show(const std::vector<JackpotPrizeDetailDTO>& list) {
    _list = list;
    GetGameObject()->SetActive(true);
    ShowPage(0);
}

// The page must be below Pages(); the callers see to that.
void JackpotWinnerList::ShowPage(size_t page) {
    _page = page;
    for (size_t i = 0; i < rows.size(); ++i) {
        Platform::Text* row = rows[i].Get();
        if (!row) continue;
        // Page 2, row 4 gives entry 24, the last of 25; row 5 gives 25, which is past the end, so
        // that row is hidden.
        const size_t at = page * PageRows + i;
        const bool shown = i < PageRows && at < _list.size();
        row->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const JackpotPrizeDetailDTO& w = _list[at];
        // The nickname is escaped so that markup in it is not read as rich text. A winner without
        // a time gets no trailing blank.
        row->SetText(Utils::EscapeRichText(w.Nickname) + " " + Utils::NumberGroup(w.PrizeValue) + (w.CreatedTime.IsMinValue() ? "" : " " + w.CreatedTime.ToString()));
    }
    if (auto* t = txtPage.Get()) t->SetText(std::to_string(page + 1) + "/" + std::to_string(Pages()));
}

JackpotWinnerList* JackpotWinnerList::Build(Platform::GameObject* parent, const std::string& name) {
    auto* panel = Platform::LookImage::On(Platform::GameObject::Create(name, parent, false));
    auto* list = panel->AddComponent<JackpotWinnerList>();
    // The dim over the table while the list is open: it takes the taps meant for the gates the
    // list covers; the list's own buttons lie over it.
    Platform::GameObject::Create("Veil", panel)->AddComponent<Platform::Image>();
    for (size_t i = 0; i < PageRows; ++i) {
        auto* row = LayoutKit::AddText(panel, "Row" + std::to_string(i), "");
        row->GetTransform()->SetLocalPosition({0, 100.f - 20.f * static_cast<float>(i), 0});
        row->GetGameObject()->SetActive(false);
        list->rows.emplace_back(row);
    }
    list->txtPage = LayoutKit::AddText(panel, "TxtPage", "");
    list->btnPrevious = LayoutKit::AddButton(panel, "BtnPrevious", "<");
    list->btnNext = LayoutKit::AddButton(panel, "BtnNext", ">");
    list->btnClose = LayoutKit::AddButton(panel, "BtnClose", "Close");
    return list;
}

std::string JackpotWinnerList::Describe() const {
    return "winners " + std::to_string(_list.size()) + " page " + std::to_string(_page + 1) + "/" + std::to_string(Pages());
}
