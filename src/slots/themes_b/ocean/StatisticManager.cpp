/*
 * Fills the statistics window from the rows the requests in Ocean_Statistic bring back. A _One
 * method handles a first page: it picks the panel and title, sets the page state, then hands the
 * same rows to the Show method that later pages use directly. Filling a jackpot row also stores
 * its raw line and prize text, which a tap on the row turns into the detail list. The page number
 * and the last answer's row count are shared by the paging buttons, the row hiding and the page
 * count.
 */
#include "slots/themes_b/ocean/StatisticManager.h"

#include <algorithm>

#include "account/HistoryLine.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/themes_b/SlotJackpotDetail.h"
#include "slots/themes_b/SlotViewContainer.h"
#include "slots/themes_b/ocean/Ocean_Statistic.h"

namespace Ocean::Managers {

namespace {
using C = SlotViewContainer;
}  // namespace

void StatisticManager::Awake() {
    Instance = Platform::Handle<StatisticManager>(this);
    BindButtons(this);
}

void StatisticManager::Start() { Reset(); }

// The loading sign comes up each time the window is enabled and goes once a Show method has filled
// its rows.
void StatisticManager::OnEnable() { C::Show(Loading, true); }

// Room ids outside 1 to 3 give an empty name, so the row's room cell is blank.
std::string StatisticManager::SetRoomName(int32_t roomId) {
    switch (roomId) {
        case 1: return Phrase("oc1");
        case 2: return Phrase("oc2");
        case 3: return Phrase("oc3");
        default: return "";
    }
}

// The size of an answer is the only sign of a further page: 7 rows hide Next, 10 show it. A total
// of exactly 20 therefore still offers Next on page 2, and page 3 comes back empty.
void StatisticManager::PageButtons(size_t size) {
    _linePerPage = static_cast<int32_t>(size);
    C::ShowButton(BtnNext, size == static_cast<size_t>(PageSize));
    C::ShowButton(BtnPrev, _pageNum > 1);
}

// ---- the history page ----
void StatisticManager::CallHistory_One(const Rows& rows) {
    C::Show(PanelHistory, true);
    C::Show(PanelJackPot, false);
    C::SetText(TxtTitle, Phrase("sl34"));
    _pageNum = 1;
    // Must be set before SetLineInPage, which hides rows from this count on.
    _linePerPage = static_cast<int32_t>(rows.size());
    for (auto& row : ListHistoryEntry)
        if (row) row->Init();
    SetLineInPage();
    ShowHistoryPage(rows);
}

void StatisticManager::ShowHistoryPage(const Rows& rows) {
    PageButtons(rows.size());
    // Bounds the loop by both sizes, so an answer longer than the list of row objects cannot index
    // past it.
    const size_t shown = std::min(rows.size(), ListHistoryEntry.size());
    for (size_t i = 0; i < shown; ++i) {
        OceanHistoryEntry* r = ListHistoryEntry[i].Get();
        if (!r) continue;
        const SlotHistoryModel& d = rows[i];
        r->GetGameObject()->SetActive(true);
        C::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        C::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        C::SetText(r->TxtTotalBet, ::Utils::NumberGroup(d.TotalBetValue));
        C::SetText(r->TxtResult, d.WinningLinesLabel());
        C::SetText(r->TxtWin, ::Utils::NumberGroup(d.PaylinePrizeValue));
    }
    C::Show(Loading, false);
}

// ---- the jackpot page ----
void StatisticManager::CallJackPot_One(const Rows& rows) {
    C::Show(PanelJackPot, true);
    C::Show(PanelHistory, false);
    C::SetText(TxtTitle, Phrase("sl33"));
    _pageNum = 1;
    _linePerPage = static_cast<int32_t>(rows.size());
    SetLineInPage();
    ShowJackPotPage(rows);
}

void StatisticManager::ShowJackPotPage(const Rows& rows) {
    PageButtons(rows.size());
    const size_t shown = std::min(rows.size(), ListJackpotEntry.size());
    for (size_t i = 0; i < shown; ++i) {
        JackPotEntry* r = ListJackpotEntry[i].Get();
        if (!r) continue;
        const SlotHistoryModel& d = rows[i];
        r->GetGameObject()->SetActive(true);
        r->Index = static_cast<int32_t>(i);
        // The spin id, prize text and line text stay on the row because the detail is built from
        // them on a tap, without another request.
        r->SpinID = std::to_string(d.SpinID);
        C::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        C::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        // Nicknames are player text; escaping keeps markup in them from being rendered as
        // formatting.
        C::SetText(r->TxtUsername, ::Utils::EscapeRichText(d.Nickname));
        C::SetText(r->TxtJackNum, std::to_string(d.JackPotNum));
        C::SetText(r->TextPrizeValue, ::Utils::NumberGroup(d.PaylinePrizeValue));
        r->PrizeData = d.PrizeData;
        r->LineData = d.Lines;
        if (auto* b = r->ButtonDetail.Get()) {
            b->GetGameObject()->SetActive(true);
            // Row objects are reused from page to page. Without this, each refill would add
            // another listener and one tap would open the detail several times.
            b->OnClick().RemoveAllListeners();
            ::Utils::ClickListener(b, [this] { OnClickJackpotDetail(); });
        }
    }
    C::Show(Loading, false);
}

int32_t StatisticManager::CaculatePageCount(int32_t count) const {
    // An empty last answer has no rows a page: no pages rather than a division by zero.
    if (_linePerPage <= 0 || count <= 0) return 0;
    // Rounds up: 25 rows at 10 a page give 34 / 10 = 3 pages, and 20 give 29 / 10 = 2.
    return (count + _linePerPage - 1) / _linePerPage;
}

// ---- the jackpot detail ----
void StatisticManager::OnClickJackpotDetail() {
    if (JackPotEntry* r = TappedJackpotRow()) ShowJackpotDetail(r->LineData, r->PrizeData, r->SpinID);
}

// Makes one detail row for each chosen line, won or not, and looks up its win by line number in
// the parsed prizes. If either text is empty it returns early and the detail stays as it was.
void StatisticManager::ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session) {
    if (lineData.empty() || prizeData.empty()) return;
    const std::vector<int32_t> lines = SlotHistoryModel::ReadLineNumbers(lineData);
    const std::vector<SlotPrizeEntry> prizes = SlotPrizeEntry::Read(prizeData);
    FillDetail(lines.size(), [&](JackpotDetailEntry& row, size_t k) {
        C::SetText(row.TxtSession, session);
        C::SetText(row.TxtLine, std::to_string(lines[k]));
        C::SetText(row.TxtWin, SlotJackpotDetail::LineWin(prizes, lines[k]));
    });
    // The panel is as tall as its rows.
    if (Platform::GameObject* content = PanelContentDetail.Get()) {
        Platform::Transform* t = content->GetTransform();
        // Only the height changes, and it is set after the fill so that it uses the new row count:
        // 3 rows make 120.
        t->SetSizeDelta({t->SizeDelta().x, DetailRowHeight * static_cast<float>(_detailEntryCount)});
    }
}

// ---- closing ----
void StatisticManager::Reset() {
    // This value lasts only until a _One answer sets the page number to 1.
    _pageNum = 2;
    _linePerPage = PageSize;
    C::Show(PanelJackPot, false);
    C::Show(PanelHistory, false);
    C::SetText(TxtTitle, "");
}

// Seven rows pass the range 7 to 9, the unused tail; a full page passes 10 to 9, which leaves
// nothing to hide.
void StatisticManager::SetLineInPage() { HideRowsFrom(std::max(_linePerPage, 0), PageSize - 1); }

}  // namespace Ocean::Managers
