/*
 * Drives one panel with two tabs, rank and history, through a single request path. A tab or
 * currency choice goes to Open, which resets the panel, sends the request and ties its answer to a
 * ticket. An accepted answer passes through Answered, which reveals the tab and sets the page
 * count, and is then stored so that page changes redraw from memory without a new request. _state
 * decides which of the two lists a page change draws, so it has to match the tab on show.
 */
#include "minigames/spin/lucky_wild/StatisticManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/spin/SpinRows.h"

using Cells::SetShown;
using Cells::SetText;
using Platform::Handle;

namespace LuckyWild {

std::string StatisticManager::SetBetValue(int32_t roomId) {
    switch (roomId) {
    case 1: return "1.000";
    case 2: return "5.000";
    case 3: return "10.000";
    default: return {};
    }
}

// bound_ lets Open call this ahead of the engine without binding the buttons twice.
void StatisticManager::Awake() {
    if (bound_) return;
    bound_ = true;
    LayoutKit::Bind(this, BtnGold, &StatisticManager::OnClickMox);
    LayoutKit::Bind(this, BtnXu, &StatisticManager::OnClickXu);
    LayoutKit::Bind(this, BtnClose, &StatisticManager::OnClickClose);
    if (auto* pager = PagesManage.Get()) {
        // The pager keeps this callback, so it holds a handle and looks the panel up on each call
        // instead of keeping a raw pointer.
        Handle<StatisticManager> self(this);
        pager->CallLoadPage = [self](int page) {
            if (auto* s = self.Get()) s->OnClickPage(page);
        };
    }
}

// The one list of table columns, used for clearing, for redrawing and for remapping after a clone.
// A new column text has to be added here to take part in all three.
std::vector<Handle<Platform::Text>*> StatisticManager::Columns() {
    return {&TxtRankTime,       &TxtRankName,    &TxtRankBet,    &TxtRankWin,    &TxtRankMultiplier,    &TxtRankType,
            &TxtHistorySession, &TxtHistoryTime, &TxtHistoryBet, &TxtHistoryWin, &TxtHistoryMultiplier};
}

void StatisticManager::ClearTexts() {
    for (auto* h : Columns()) SetText(*h, "");
    SetText(TxtNotify, "");
}

// Only the other tab's panel is hidden here; the wanted one is revealed by Answered once its rows
// are known. The button of the chosen currency is disabled, so it can't be asked for again while
// selected.
void StatisticManager::Open(State state, int betType) {
    Awake();  // a panel opened before it ever started still has its buttons
    ClearTexts();
    SetShown(Container, true);
    SetShown(state == State::Rank ? PanelHistory : PanelRank, false);
    SetText(TxtTitle, VerrinLocalization::GetTranslationText(state == State::Rank ? "mn4" : "mn3"));
    _state = state;
    _betType = betType;
    if (auto* b = BtnGold.Get()) b->SetInteractable(betType != 1);
    if (auto* b = BtnXu.Get()) b->SetInteractable(betType == 1);
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    const auto ticket = ask_.Send(*this, Loading.Get());  // the panel's mark shows with the spinner
    Handle<StatisticManager> self(this);
    // Gives the panel only if it still exists and its BoardAsk accepts this ticket; otherwise the
    // answer is dropped without touching any text.
    auto takes = [self, ticket] {
        auto* s = self.Get();
        return BoardAsk::Takes(s ? &s->ask_ : nullptr, ticket) ? s : nullptr;
    };
    if (state == State::Rank)
        gm->Connector->GetTopAccountLuckyWild(gm->CurrencyId, betType, TopCount, [takes](const auto& list) {
            if (auto* s = takes()) s->TopAccountAnswer(list);
        });
    else
        gm->Connector->GetHistoryLuckyWild(gm->CurrencyId, betType, TopCount, [takes](const auto& list) {
            if (auto* s = takes()) s->HistoryAnswer(list);
        });
}

void StatisticManager::GetTopAccount(int betType) { Open(State::Rank, betType); }
void StatisticManager::GetHistory(int betType) { Open(State::History, betType); }
void StatisticManager::OnClickMox() { Open(_state, 1); }
void StatisticManager::OnClickXu() { Open(_state, 2); }

// Relies on _state being set by the caller, as it picks the panel to reveal. totalPages is the
// caller's own counter: 95 rows give 10 pages and 0 rows give 0. The notice for an empty list
// stays up because both callers return before the Show method that would clear it.
void StatisticManager::Answered(size_t rows, int& totalPages) {
    SetShown(_state == State::Rank ? PanelRank : PanelHistory, true);
    totalPages = PageCount(rows);
    if (auto* pager = PagesManage.Get()) pager->LoadTotalPage(totalPages);
    if (rows == 0) SetText(TxtNotify, VerrinLocalization::GetTranslationText("sl76"));
}

void StatisticManager::TopAccountAnswer(const std::optional<std::vector<LWRankModel>>& list) {
    _state = State::Rank;
    const size_t rows = list ? list->size() : 0;
    Answered(rows, _totalRankPages);
    if (rows == 0) return;
    _rankResponse = *list;
    ShowTopAccount(1);
}

void StatisticManager::HistoryAnswer(const std::optional<std::vector<LWHistoryModel>>& list) {
    _state = State::History;
    const size_t rows = list ? list->size() : 0;
    Answered(rows, _totalHistoryPages);
    if (rows == 0) return;
    _historyResponse = *list;
    ShowHistory(1);
}

namespace {
// Writes the gathered column texts.
void Flush(std::vector<std::pair<Handle<Platform::Text>*, std::string>>& columns) {
    // Each column is one multi-line text, written once when its rows are complete.
    for (auto& [h, text] : columns) SetText(*h, text);
}
}  // namespace

void StatisticManager::ShowTopAccount(int page) {
    for (auto* h : Columns()) SetText(*h, "");
    _rankPage = page;
    std::vector<std::pair<Handle<Platform::Text>*, std::string>> cols{{&TxtRankTime, ""}, {&TxtRankName, ""}, {&TxtRankBet, ""},
                                                                      {&TxtRankWin, ""},  {&TxtRankMultiplier, ""}, {&TxtRankType, ""}};
    const std::string type = VerrinLocalization::GetTranslationText("sl33");
    // Page 1 covers rows 0 to 9 and page 3 rows 20 to 29; the size test cuts a short last page, so
    // page 10 of 95 rows ends at row 94.
    for (size_t i = static_cast<size_t>(std::max(page - 1, 0)) * RowsPerPage; i < _rankResponse.size() && i < static_cast<size_t>(page) * RowsPerPage; ++i) {
        const LWRankModel& r = _rankResponse[i];
        cols[0].second += SpinRows::FormatTime(r.CreatedTime) + "\n";
        // Names are chosen by players, so markup in one is escaped before it joins a column text
        // shared with nine other rows.
        cols[1].second += Utils::EscapeRichText(r.Nickname) + "\n";
        cols[2].second += SetBetValue(r.RoomID) + "\n";
        cols[3].second += Utils::NumberGroup(r.PrizeValue) + "\n";
        // A row without a multiplier still adds its line break, or the lines below it would slip
        // up against the other columns.
        cols[4].second += (r.WildMultiplier > 0 && r.PrizeValue > 0 ? std::to_string(r.WildMultiplier) + "x" : "") + "\n";
        cols[5].second += type + "\n";
    }
    Flush(cols);
    SetText(TxtNotify, "");
}

void StatisticManager::ShowHistory(int page) {
    for (auto* h : Columns()) SetText(*h, "");
    _historyPage = page;
    std::vector<std::pair<Handle<Platform::Text>*, std::string>> cols{
        {&TxtHistorySession, ""}, {&TxtHistoryTime, ""}, {&TxtHistoryBet, ""}, {&TxtHistoryWin, ""}, {&TxtHistoryMultiplier, ""}};
    for (size_t i = static_cast<size_t>(std::max(page - 1, 0)) * RowsPerPage; i < _historyResponse.size() && i < static_cast<size_t>(page) * RowsPerPage; ++i) {
        const LWHistoryModel& r = _historyResponse[i];
        cols[0].second += std::to_string(r.SpinID) + "\n";
        cols[1].second += SpinRows::FormatTime(r.CreatedTime) + "\n";
        cols[2].second += SetBetValue(r.RoomID) + "\n";
        cols[3].second += Utils::NumberGroup(r.PrizeValue) + "\n";
        // Unlike the rank tab, a multiplier is shown here even when the prize is 0.
        cols[4].second += (r.WildMultiplier >= 1 ? std::to_string(r.WildMultiplier) + "x" : "") + "\n";
    }
    Flush(cols);
    SetText(TxtNotify, "");
}

// The pager knows only page numbers; _state tells which stored list they refer to.
void StatisticManager::OnClickPage(int page) {
    if (_state == State::Rank) ShowTopAccount(page);
    else ShowHistory(page);
}

void StatisticManager::OnClickClose() {
    ClearTexts();
    ask_.Close();  // an answer still on its way is not drawn into a closed panel
    SetShown(Container, false);
}

// Covers a panel that is hidden without its close button, so that no request stays awaited.
void StatisticManager::OnDisable() {
    ask_.Close();
    ClearTexts();
}

void StatisticManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&Container, &PanelRank, &PanelHistory, &Loading}) map.Remap(*h);
    for (auto* h : {&BtnGold, &BtnXu, &BtnClose}) map.Remap(*h);
    // The title and the notice are not in Columns(), hence their own calls below.
    for (auto* h : Columns()) map.Remap(*h);
    map.Remap(TxtTitle);
    map.Remap(TxtNotify);
    map.Remap(PagesManage);
}

}  // namespace LuckyWild
