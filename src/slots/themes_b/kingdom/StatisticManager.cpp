/*
 * Fills the jackpot and history tabs of a statistics window from lists it is given, and opens the
 * detail of a tapped jackpot row. CallJackPot_One and CallHistory_One switch the panels, go back
 * to page 1 and hand over to the page method of their tab. The page method sets the paging
 * buttons, fills the rows and then takes the loading sign away. Each filled jackpot row keeps its
 * raw line, prize and slot strings, from which the detail and the replay are built on a tap.
 */
#include "slots/themes_b/kingdom/StatisticManager.h"

#include <algorithm>

#include "account/HistoryLine.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/themes_b/SlotJackpotDetail.h"
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"
#include "slots/themes_b/kingdom/ReplayJackpotManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

void StatisticManager::SetTitle(int32_t type) { ViewContainer::SetText(TxtTitle, Phrase(type == 1 ? "sl33" : "sl34")); }

void StatisticManager::ShowLoading() { ViewContainer::Show(Loading, true); }

std::string StatisticManager::SetRoomName(int32_t roomId) {
    switch (roomId) {
        // The zero entry is a fixed word, while rooms 1 to 3 go through translation; an unknown
        // room gives an empty text.
        case 0: return "Bonus";
        case 1: return Phrase("pmz7");
        case 2: return Phrase("pmz8");
        case 3: return Phrase("pmz9");
        default: return "";
    }
}

void StatisticManager::PageButtons(size_t size) {
    // SetLineInPage later hides rows from this number on, so a page of 4 keeps its first four
    // rows.
    _linePerPage = static_cast<int32_t>(size);
    // A full page is the only sign that more may follow, so a last page that happens to be full
    // still offers next.
    ViewContainer::ShowButton(BtnNext, size == PageSize);
    ViewContainer::ShowButton(BtnPrev, _pageNum > 1);
    if (auto* t = TxtNoData.Get()) t->GetGameObject()->SetActive(size == 0);
}

// ---- the jackpot tab ----
void StatisticManager::CallJackPot_One(const std::vector<SlotHistoryModel>& list) {
    ViewContainer::Show(PanelJackPot, true);
    ViewContainer::Show(PanelHistory, false);
    // Must be set before the page is shown, because PageButtons reads it: at 1 the previous button
    // is hidden.
    _pageNum = 1;
    ShowJackPotPage(list);
}

void StatisticManager::ShowJackPotPage(const std::vector<SlotHistoryModel>& list) {
    PageButtons(list.size());
    // A page never fills more rows than the window has.
    const size_t rows = std::min(list.size(), ListJackpotEntry.size());
    for (size_t i = 0; i < rows; ++i) {
        JackPotEntry* r = ListJackpotEntry[i].Get();
        // An empty row handle skips its record; the record does not move on to the next row.
        if (!r) continue;
        const SlotHistoryModel& d = list[i];
        r->Index = static_cast<int32_t>(i);
        r->RoomId = d.RoomID;
        r->SpinID = std::to_string(d.SpinID);
        ViewContainer::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        ViewContainer::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        // Escaped so that rich-text tags in a nickname appear as plain characters and cannot
        // restyle the row.
        ViewContainer::SetText(r->TxtUsername, Utils::EscapeRichText(d.Nickname));
        ViewContainer::SetText(r->TxtJackNum, std::to_string(d.JackPotNum));
        ViewContainer::SetText(r->TextPrizeValue, Utils::NumberGroup(d.PaylinePrizeValue));
        // Kept unparsed on the row, because OnClickJackpotDetail reads them from there after the
        // list itself is gone.
        r->PrizeData = d.PrizeData;
        r->LineData = d.Lines;
        r->SlotData = d.SlotsData;
        if (auto* b = r->ButtonDetail.Get()) {
            b->GetGameObject()->SetActive(true);
            // The rows are used again for each page; without this, every fill would add a listener
            // and one tap would open the detail several times.
            b->OnClick().RemoveAllListeners();
            // The listener does not carry its row; OnClickJackpotDetail finds it through
            // TappedJackpotRow.
            Utils::ClickListener(b, [this] { OnClickJackpotDetail(); });
        }
    }
    ViewContainer::Show(Loading, false);
}

// ---- the history tab ----
void StatisticManager::CallHistory_One(const std::vector<SlotHistoryModel>& list) {
    ViewContainer::Show(PanelJackPot, false);
    ViewContainer::Show(PanelHistory, true);
    _pageNum = 1;
    // The rows are initialised when the tab opens, ahead of the fill, and not again in
    // ShowHistoryPage.
    for (auto& row : ListHistoryEntry)
        if (row) row->Init();
    ShowHistoryPage(list);
}

void StatisticManager::ShowHistoryPage(const std::vector<SlotHistoryModel>& list) {
    PageButtons(list.size());
    const size_t rows = std::min(list.size(), ListHistoryEntry.size());
    for (size_t i = 0; i < rows; ++i) {
        KMXHistoryEntry* r = ListHistoryEntry[i].Get();
        if (!r) continue;
        const SlotHistoryModel& d = list[i];
        ViewContainer::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        ViewContainer::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        ViewContainer::SetText(r->TxtBet, Utils::NumberGroup(d.TotalBetValue));
        ViewContainer::SetText(r->TxtResult, d.WinningLinesLabel());
        // This tab shows the total prize of the spin, whereas the jackpot tab shows
        // PaylinePrizeValue.
        ViewContainer::SetText(r->TxtWin, Utils::NumberGroup(d.TotalPrize()));
    }
    ViewContainer::Show(Loading, false);
}

// ---- the jackpot detail ----
void StatisticManager::OnClickJackpotDetail() {
    JackPotEntry* r = TappedJackpotRow();
    if (!r) return;
    ShowJackpotDetail(r->LineData, r->PrizeData, r->SpinID);
    // Called even if the row has no prize data, since the early return for that lies inside
    // ShowJackpotDetail.
    if (ReplayJackpotManager* replay = Replay.Get()) replay->MapDataJackpot(r->LineData, r->PrizeData, r->SlotData, r->RoomId);
}

void StatisticManager::ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session) {
    // Without prize data the detail is left as it was, the session text included.
    if (prizeData.empty()) return;
    ViewContainer::SetText(TxtSessionId, "#" + session);
    const std::vector<int32_t> lines = SlotHistoryModel::ReadLineNumbers(lineData);
    const std::vector<SlotPrizeEntry> prizes = SlotPrizeEntry::Read(prizeData);
    FillDetail(lines.size(), [&](JackpotDetailEntry& row, size_t k) {
        ViewContainer::SetText(row.TxtLine, std::to_string(lines[k]));
        ViewContainer::SetText(row.TxtWin, SlotJackpotDetail::LineWin(prizes, lines[k]));
    });
}

// ---- closing ----
void StatisticManager::Reset() {
    _pageNum = 1;
    // Has to be set before SetLineInPage, which reads it as the first row to hide.
    _linePerPage = PageSize;
    SetLineInPage();
    ViewContainer::Show(PanelJackPot, false);
    ViewContainer::Show(PanelHistory, false);
    ViewContainer::ShowButton(BtnNext, true);
    ViewContainer::ShowButton(BtnPrev, true);
    ResetTextStatistic();
    ResetTextHistory();
}

// Rows from the page's size to the tenth are hidden.
void StatisticManager::SetLineInPage() { HideRowsFrom(_linePerPage, PageSize); }

}  // namespace RoruDozadodOvo
