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

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
}  // namespace

void StatisticManager::Start() {
    LayoutKit::Bind(this, BtnDetailBack, &StatisticManager::OnClickDetailBack);
    LayoutKit::Bind(this, BtnClose, &StatisticManager::OnClickClose);
    LayoutKit::Bind(this, BtnNext, &StatisticManager::OnClickNext);
    LayoutKit::Bind(this, BtnPrev, &StatisticManager::OnclickPrev);
}

void StatisticManager::SetTitle(int32_t type) { ViewContainer::SetText(TxtTitle, Phrase(type == 1 ? "sl33" : "sl34")); }

void StatisticManager::ShowLoading() { ViewContainer::Show(Loading, true); }

std::string StatisticManager::SetRoomName(int32_t roomId) {
    switch (roomId) {
        case 0: return "Bonus";
        case 1: return Phrase("pmz7");
        case 2: return Phrase("pmz8");
        case 3: return Phrase("pmz9");
        default: return "";
    }
}

void StatisticManager::PageButtons(size_t size) {
    _linePerPage = static_cast<int32_t>(size);
    ViewContainer::ShowButton(BtnNext, size == PageSize);
    ViewContainer::ShowButton(BtnPrev, _pageNum > 1);
    if (auto* t = TxtNoData.Get()) t->GetGameObject()->SetActive(size == 0);
}

// ---- the jackpot tab ----
void StatisticManager::CallJackPot_One(const std::vector<SlotHistoryModel>& list) {
    ViewContainer::Show(PanelJackPot, true);
    ViewContainer::Show(PanelHistory, false);
    _pageNum = 1;
    ShowJackPotPage(list);
}

void StatisticManager::ShowJackPotPage(const std::vector<SlotHistoryModel>& list) {
    PageButtons(list.size());
    // A page never fills more rows than the window has.
    const size_t rows = std::min(list.size(), ListJackpotEntry.size());
    for (size_t i = 0; i < rows; ++i) {
        JackPotEntry* r = ListJackpotEntry[i].Get();
        if (!r) continue;
        const SlotHistoryModel& d = list[i];
        r->Index = static_cast<int32_t>(i);
        r->RoomId = d.RoomID;
        r->SpinID = std::to_string(d.SpinID);
        ViewContainer::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        ViewContainer::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        ViewContainer::SetText(r->TxtUsername, d.Nickname);
        ViewContainer::SetText(r->TxtJackNum, std::to_string(d.JackPotNum));
        ViewContainer::SetText(r->TextPrizeValue, Utils::NumberGroup(d.PaylinePrizeValue));
        r->PrizeData = d.PrizeData;
        r->LineData = d.Lines;
        r->SlotData = d.SlotsData;
        if (auto* b = r->ButtonDetail.Get()) {
            b->GetGameObject()->SetActive(true);
            b->OnClick().RemoveAllListeners();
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
        ViewContainer::SetText(r->TxtWin, Utils::NumberGroup(d.TotalPrize()));
    }
    ViewContainer::Show(Loading, false);
}

// ---- paging ----
void StatisticManager::Reload() {
    KMXNew_Statistic* front = Front.Get();
    if (ViewContainer::Shown(PanelHistory)) {
        ResetTextHistory();
        if (front) front->ShowHistory(_pageNum);
    } else if (ViewContainer::Shown(PanelJackPot)) {
        ResetTextStatistic();
        if (front) front->ShowHistoryJackPot(_pageNum);
    }
}

void StatisticManager::OnClickNext() {
    ViewContainer::Show(Loading, true);
    if (_linePerPage > PageSize - 1) {
        ++_pageNum;
        ViewContainer::ShowButton(BtnPrev, true);
    } else {
        ViewContainer::ShowButton(BtnNext, false);
    }
    Reload();
}

void StatisticManager::OnclickPrev() {
    ViewContainer::Show(Loading, true);
    if (_pageNum < 2) {
        ViewContainer::ShowButton(BtnPrev, false);
        _pageNum = 1;
    } else {
        --_pageNum;
        ViewContainer::ShowButton(BtnNext, true);
    }
    Reload();
}

// ---- the jackpot detail ----
void StatisticManager::OnClickJackpotDetail() {
    Platform::GameObject* selected = Platform::EventSystem::Current().CurrentSelectedGameObject();
    JackPotEntry* row = selected ? selected->GetComponent<JackPotEntry>() : nullptr;
    if (!row && selected && selected->Parent()) row = selected->Parent()->GetComponent<JackPotEntry>();
    if (!row || row->Index < 0 || static_cast<size_t>(row->Index) >= ListJackpotEntry.size()) return;
    JackPotEntry* r = ListJackpotEntry[static_cast<size_t>(row->Index)].Get();
    if (!r) return;
    ShowJackpotDetail(r->LineData, r->PrizeData, r->SpinID);
    if (ReplayJackpotManager* replay = Replay.Get()) replay->MapDataJackpot(r->LineData, r->PrizeData, r->SlotData, r->RoomId);
}

void StatisticManager::ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session) {
    if (prizeData.empty()) return;
    ViewContainer::SetText(TxtSessionId, "#" + session);
    const std::vector<int32_t> lines = SlotHistoryModel::ReadLineNumbers(lineData);
    const std::vector<SlotPrizeEntry> prizes = SlotPrizeEntry::Read(prizeData);
    // The detail has twenty rows: more lines than that are not listed.
    _detailEntryCount = static_cast<int32_t>(std::min(lines.size(), MaxDetailRows));
    for (size_t k = 0; k < static_cast<size_t>(_detailEntryCount); ++k) {
        JackpotDetailEntry* row = SlotJackpotDetail::Row(_listJackpotDetail, k, JackpotDetailPrefab.Get(), PanelContentDetail.Get());
        if (!row) break;
        ViewContainer::SetText(row->TxtLine, std::to_string(lines[k]));
        ViewContainer::SetText(row->TxtWin, SlotJackpotDetail::LineWin(prizes, lines[k]));
    }
    SlideJackpotTab(SlideX);
    ViewContainer::ShowButton(BtnNext, false);
    ViewContainer::ShowButton(BtnPrev, false);
    ViewContainer::SetText(TxtTitle, Phrase("sl43"));
}

void StatisticManager::SlideJackpotTab(float x) { SlotJackpotDetail::Slide(PanelJackPot, x); }

void StatisticManager::ResetDetailPanel() { SlotJackpotDetail::Reset(_listJackpotDetail, _detailEntryCount); }

void StatisticManager::OnClickDetailBack() {
    ResetDetailPanel();
    SlideJackpotTab(0);
    ViewContainer::SetText(TxtTitle, Phrase("sl33"));
    ViewContainer::ShowButton(BtnNext, true);
    ViewContainer::ShowButton(BtnPrev, true);
}

// ---- closing ----
void StatisticManager::OnClickClose() {
    ResetDetailPanel();
    SlotJackpotDetail::PutBack(PanelJackPot);
    Reset();
    GetGameObject()->SetActive(false);
}

void StatisticManager::Reset() {
    _pageNum = 1;
    _linePerPage = PageSize;
    SetLineInPage();
    ViewContainer::Show(PanelJackPot, false);
    ViewContainer::Show(PanelHistory, false);
    ViewContainer::ShowButton(BtnNext, true);
    ViewContainer::ShowButton(BtnPrev, true);
    ResetTextStatistic();
    ResetTextHistory();
}

void StatisticManager::SetLineInPage() {
    // Rows from the tenth down to the page's size are hidden.
    for (int32_t i = PageSize; i >= _linePerPage; --i) {
        const size_t row = static_cast<size_t>(i);
        if (row < ListJackpotEntry.size() && ListJackpotEntry[row]) ListJackpotEntry[row]->GetGameObject()->SetActive(false);
        if (row < ListHistoryEntry.size() && ListHistoryEntry[row]) ListHistoryEntry[row]->GetGameObject()->SetActive(false);
    }
}

void StatisticManager::ResetTextStatistic() {
    for (auto& row : ListJackpotEntry)
        if (row) row->Reset();
}

void StatisticManager::ResetTextHistory() {
    for (auto& row : ListHistoryEntry)
        if (row) row->Reset();
}

std::string StatisticManager::Describe() const {
    std::string tab = ViewContainer::Shown(PanelJackPot) ? "jackpots" : ViewContainer::Shown(PanelHistory) ? "history" : "none";
    return tab + " page=" + std::to_string(_pageNum) + " rows=" + std::to_string(_linePerPage) +
           (ViewContainer::Shown(Loading) ? " loading" : "") + " detail=" + std::to_string(_detailEntryCount);
}

}  // namespace RoruDozadodOvo
