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
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
}  // namespace

void StatisticManager::Start() {
    Instance = Platform::Handle<StatisticManager>(this);
    Reset();
    LayoutKit::Bind(this, BtnDetailBack, &StatisticManager::OnClickDetailBack);
    LayoutKit::Bind(this, BtnClose, &StatisticManager::OnClickClose);
    LayoutKit::Bind(this, BtnNext, &StatisticManager::OnClickNext);
    LayoutKit::Bind(this, BtnPrev, &StatisticManager::OnclickPrev);
}

void StatisticManager::OnEnable() { C::Show(Loading, true); }

std::string StatisticManager::SetRoomName(int32_t roomId) {
    switch (roomId) {
        case 1: return Phrase("oc1");
        case 2: return Phrase("oc2");
        case 3: return Phrase("oc3");
        default: return "";
    }
}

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
    _linePerPage = static_cast<int32_t>(rows.size());
    for (auto& row : ListHistoryEntry)
        if (row) row->Init();
    SetLineInPage();
    ShowHistoryPage(rows);
}

void StatisticManager::ShowHistoryPage(const Rows& rows) {
    PageButtons(rows.size());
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
        r->SpinID = std::to_string(d.SpinID);
        C::SetText(r->TxtTime, HistoryLine::FormatTime(d.CreateTime));
        C::SetText(r->TxtRoom, SetRoomName(d.RoomID));
        C::SetText(r->TxtUsername, d.Nickname);
        C::SetText(r->TxtJackNum, std::to_string(d.JackPotNum));
        C::SetText(r->TextPrizeValue, ::Utils::NumberGroup(d.PaylinePrizeValue));
        r->PrizeData = d.PrizeData;
        r->LineData = d.Lines;
        if (auto* b = r->ButtonDetail.Get()) {
            b->GetGameObject()->SetActive(true);
            b->OnClick().RemoveAllListeners();
            ::Utils::ClickListener(b, [this] { OnClickJackpotDetail(); });
        }
    }
    C::Show(Loading, false);
}

// ---- paging ----
void StatisticManager::Reload() {
    // The page shown asks its rows again, emptied meanwhile.
    if (C::Shown(PanelHistory)) {
        ResetTextHistory();
        if (Front) Front->ShowHistory(_pageNum);
    } else if (C::Shown(PanelJackPot)) {
        ResetTextStatistic();
        if (Front) Front->ShowHistoryJackPot(_pageNum);
    }
}

void StatisticManager::OnClickNext() {
    C::Show(Loading, true);
    if (_linePerPage > PageSize - 1) {
        ++_pageNum;
        C::ShowButton(BtnPrev, true);
    } else {
        C::ShowButton(BtnNext, false);
    }
    Reload();
}

void StatisticManager::OnclickPrev() {
    C::Show(Loading, true);
    if (_pageNum < 2) {
        C::ShowButton(BtnPrev, false);
        _pageNum = 1;
    } else {
        --_pageNum;
        C::ShowButton(BtnNext, true);
    }
    Reload();
}

int32_t StatisticManager::CaculatePageCount(int32_t count) const {
    // An empty last answer has no rows a page: no pages rather than a division by zero.
    if (_linePerPage <= 0 || count <= 0) return 0;
    return (count + _linePerPage - 1) / _linePerPage;
}

// ---- the jackpot detail ----
void StatisticManager::OnClickJackpotDetail() {
    JackPotEntry* row = nullptr;
    for (Platform::GameObject* at = Platform::EventSystem::Current().CurrentSelectedGameObject(); at && !row; at = at->Parent())
        row = at->GetComponent<JackPotEntry>();
    if (!row || row->Index < 0 || static_cast<size_t>(row->Index) >= ListJackpotEntry.size()) return;
    JackPotEntry* r = ListJackpotEntry[static_cast<size_t>(row->Index)].Get();
    if (r) ShowJackpotDetail(r->LineData, r->PrizeData, r->SpinID);
}

void StatisticManager::ShowJackpotDetail(const std::string& lineData, const std::string& prizeData, const std::string& session) {
    if (lineData.empty() || prizeData.empty()) return;
    const std::vector<int32_t> lines = SlotHistoryModel::ReadLineNumbers(lineData);
    const std::vector<SlotPrizeEntry> prizes = SlotPrizeEntry::Read(prizeData);
    // The panel has twenty rows: more lines than that are not listed.
    _detailEntryCount = static_cast<int32_t>(std::min(lines.size(), MaxDetailRows));
    if (Platform::GameObject* content = PanelContentDetail.Get()) {
        Platform::Transform* t = content->GetTransform();
        t->SetSizeDelta({t->SizeDelta().x, DetailRowHeight * static_cast<float>(_detailEntryCount)});
    }
    for (size_t k = 0; k < static_cast<size_t>(_detailEntryCount); ++k) {
        JackpotDetailEntry* row = SlotJackpotDetail::Row(_listJackpotDetail, k, JackpotDetailPrefab.Get(), PanelContentDetail.Get());
        if (!row) break;
        C::SetText(row->TxtSession, session);
        C::SetText(row->TxtLine, std::to_string(lines[k]));
        C::SetText(row->TxtWin, SlotJackpotDetail::LineWin(prizes, lines[k]));
    }
    SlideJackpotPage(SlideX);
    C::ShowButton(BtnNext, false);
    C::ShowButton(BtnPrev, false);
    C::SetText(TxtTitle, Phrase("sl43"));
}

void StatisticManager::SlideJackpotPage(float x) { SlotJackpotDetail::Slide(PanelJackPot, x); }

void StatisticManager::ResetDetailPanel() { SlotJackpotDetail::Reset(_listJackpotDetail, _detailEntryCount); }

void StatisticManager::OnClickDetailBack() {
    ResetDetailPanel();
    SlideJackpotPage(0);
    C::SetText(TxtTitle, Phrase("sl33"));
    C::ShowButton(BtnNext, true);
    C::ShowButton(BtnPrev, true);
}

// ---- closing ----
void StatisticManager::OnClickClose() {
    ResetDetailPanel();
    SlotJackpotDetail::PutBack(PanelJackPot);
    Reset();
    GetGameObject()->SetActive(false);
}

void StatisticManager::Reset() {
    _pageNum = 2;
    _linePerPage = PageSize;
    C::Show(PanelJackPot, false);
    C::Show(PanelHistory, false);
    C::SetText(TxtTitle, "");
}

void StatisticManager::SetLineInPage() {
    for (int32_t i = std::max(_linePerPage, 0); i < PageSize; ++i) {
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
    const std::string page = C::Shown(PanelJackPot) ? "jackpots" : C::Shown(PanelHistory) ? "history" : "none";
    return page + " page=" + std::to_string(_pageNum) + " rows=" + std::to_string(_linePerPage) +
           (C::Shown(Loading) ? " loading" : "") + " detail=" + std::to_string(_detailEntryCount);
}

}  // namespace Ocean::Managers
