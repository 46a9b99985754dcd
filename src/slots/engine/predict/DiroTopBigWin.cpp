/*
 * Fetches one page of big wins and jackpots from the server and writes it into the panel's rows.
 * LoadPage takes a ticket for each request, and the answer reaches ShowPage only if the panel
 * still exists and that ticket is the latest, so a slow answer can't overwrite a newer page. A
 * failed request changes nothing.
 */
#include "slots/engine/predict/DiroTopBigWin.h"

#include <algorithm>
#include <cstdio>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"

std::string DiroTopBigWin::FormatTime(const Platform::Json::DateTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d - %02d/%02d/%04d", t.Hour(), t.Minute(), t.Second(), t.Day(),
                  t.Month(), t.Year());
    return text;
}

void DiroTopBigWin::LoadPage(int32_t page) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    const uint64_t ticket = NextTicket();
    Platform::Handle<DiroTopBigWin> self(this);
    connector->Statistics_GetAPI(
        page,
        [self, ticket, page](const DiroStatisticModel& model) {
            if (auto* panel = self.Get(); panel && panel->Latest(ticket)) panel->ShowPage(page, model);
        },
        [](const std::string&) {});
}

void DiroTopBigWin::ShowPage(int32_t page, const DiroStatisticModel& model) {
    // Rounds up to pages of ten: 41 wins give (41 + 9) / 10 = 5 pages and 40 give 4. A negative
    // total counts as 0.
    SetPageCount((std::max(model.totalCount, 0) + 9) / 10, page);
    // Hiding all rows first keeps lines of a fuller page from remaining under a short one.
    HideRows();
    for (size_t i = 0; i < model.list.size() && i < lsline.size(); ++i) {
        DiroLineTopBinWin* row = lsline[i].Get();
        if (!row) continue;
        const DiroStatistic& win = model.list[i];
        if (row->txtTime) row->txtTime->SetText(FormatTime(win.createdTime));
        if (row->txtNickName) row->txtNickName->SetText(Utils::EscapeRichText(win.nickname));
        if (row->txtKindWin) {
            if (win.type == 2) row->txtKindWin->SetText("Thắng Lớn");
            else if (win.type == 1) row->txtKindWin->SetText("Nổ quỹ");
        }
        if (row->txtRoom) row->txtRoom->SetText(Utils::NumberGroup(win.totalBetValue));
        if (row->txtWinPrize) row->txtWinPrize->SetText(Utils::NumberGroup(win.totalPrizeValue));
        row->GetGameObject()->SetActive(true);
    }
}
