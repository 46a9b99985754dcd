/*
 * Shows the top winners ten at a time from a list that arrives whole. LoadPage sends no page
 * number; it keeps the page in the callback and ShowPage cuts out that part, so each page change
 * fetches the list again. Answers to superseded requests are dropped by their ticket.
 */
#include "slots/engine/predict/DiroTopWin.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

void DiroTopWin::LoadPage(int32_t page) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    const uint64_t ticket = NextTicket();
    Platform::Handle<DiroTopWin> self(this);
    connector->TopAccount_GetAPI(
        [self, ticket, page](const std::vector<DiroTopAccountModel>& list) {
            if (auto* panel = self.Get(); panel && panel->Latest(ticket)) panel->ShowPage(page, list);
        },
        [](const std::string&) {});
}

void DiroTopWin::ShowPage(int32_t page, const std::vector<DiroTopAccountModel>& list) {
    SetPageCount(static_cast<int32_t>((list.size() + PageSize - 1) / PageSize), page);
    HideRows();
    // Page 3 starts at index 20 and its first row is numbered 21; a page below 1 is treated as
    // page 1.
    const size_t from = static_cast<size_t>(std::max(page - 1, 0)) * PageSize;
    for (size_t i = 0; i < lsline.size() && i < static_cast<size_t>(PageSize) && from + i < list.size(); ++i) {
        DiroLineTop* row = lsline[i].Get();
        if (!row) continue;
        const DiroTopAccountModel& entry = list[from + i];
        if (row->txtNickName) row->txtNickName->SetText(Utils::EscapeRichText(entry.nickname));
        if (row->txtTop) row->txtTop->SetText(std::to_string(from + i + 1));
        if (row->txtWinPrize) row->txtWinPrize->SetText(Utils::NumberGroup(entry.totalAmount));
        row->GetGameObject()->SetActive(true);
    }
}
