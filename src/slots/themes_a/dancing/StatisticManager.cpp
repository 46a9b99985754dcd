/*
 * Fills the statistics panel with the player's history or one tab of notable wins. A tab click
 * stores the view in stat_status, clears the rows and asks the menu for page 1. The answer comes
 * back through the CallHistory_One, CallStatistic_One and Show functions, which set the paging
 * buttons, draw the rows and end the loading state. Requests and drawing both read stat_status, so
 * it must name the wanted view before either runs.
 */
#include "slots/themes_a/dancing/StatisticManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dancing/Ui.h"

namespace Dancing::Managers {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

void StatisticManager::Start() {
    StartPanel();
    using Tab = std::pair<Platform::Handle<Platform::Button>*, void (StatisticManager::*)()>;
    for (auto [button, click] : {Tab{&BtnStatisticJackpot, &StatisticManager::OnClickJackpot},
                                 Tab{&BtnStatisticFreespin, &StatisticManager::OnClickFreespin},
                                 Tab{&BtnStatisticCrazy, &StatisticManager::OnClickCrazy},
                                 Tab{&BtnStatisticKhac, &StatisticManager::OnClickKhac}})
        LayoutKit::Bind(this, *button, click);
}

// The tab bar and the previous-page button stay as they are.
void StatisticManager::CallHistory_One(const Rows& list) {
    stat_status = Status::history;
    ShowTable(true, "sl34");
    pageNum = 1;
    ShowHistoryPage(list);
}

// Leaves stat_status as the tab click or Reset set it, since ShowStatisticPage picks its columns
// by that value.
void StatisticManager::CallStatistic_One(const Rows& list) {
    ShowTable(false, "sl60");
    pageNum = 1;
    ShowStatisticPage(list);
}

size_t StatisticManager::BeginPage(const Rows& list) {
    // A null list counts as an empty page, with no next button.
    const size_t rows = list ? list->size() : 0;
    linePerPage = static_cast<int32_t>(rows);
    // Only a full page may have one after it.
    SetShown(BtnNext, rows == static_cast<size_t>(PageSize));
    SetShown(BtnPrev, pageNum > 1);
    return rows;
}

void StatisticManager::ShowHistoryPage(const Rows& list) {
    BeginPage(list);
    // A longer answer than the panel has rows draws what fits.
    DrawHistoryRows(list);
    SetLoading(false);
}

std::string StatisticManager::RoomBet(int32_t roomId) {
    const int32_t power = roomId + 1;
    // The largest power, 18, belongs to room 17 and still fits in 64 bits; one more factor of ten
    // would overflow. Room 2 gives 1,000 and room -1 gives 1.
    if (power < 0 || power > 18) return "";
    int64_t bet = 1;
    for (int32_t i = 0; i < power; ++i) bet *= 10;
    return ::Utils::NumberGroup(bet);
}

void StatisticManager::ShowStatisticPage(const Rows& list) {
    // Runs even when no row will be drawn, so the paging buttons and linePerPage match the latest
    // answer.
    const size_t rows = BeginPage(list);
    ResetListText();
    // An answer for the history view (the player switched views meanwhile) draws nothing.
    for (size_t i = 0; stat_status != Status::history && i < rows && i < ListStatisticEntry.size(); ++i) {
        StatisticScript* row = ListStatisticEntry[i].Get();
        if (!row) continue;
        // The list is read only when rows is above 0, so a null one is never dereferenced.
        const SlotHistoryModel& r = (*list)[i];
        SetText(row->TxtTime, SlotLog::FormatTime(r.CreateTime));
        // Nicknames are chosen by players, so markup in them is escaped to show as plain text.
        SetText(row->TxtAccountNick, Utils::EscapeRichText(r.Nickname));
        SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.PaylinePrizeValue));
        switch (stat_status) {
            case Status::jackpot:
                SetText(row->TxtBetValue, RoomBet(r.RoomID));
                SetText(row->TxtDescription, "Jackpot");
                break;
            // Also covers the crazy tab: both names have the value 3, and a second case for it
            // would not compile.
            case Status::free:
                SetText(row->TxtBetValue, "_");
                SetText(row->TxtDescription, "FreeSpin");
                break;
            default: SetText(row->TxtBetValue, ::Utils::NumberGroup(r.BetValue)); break;
        }
    }
    SetLoading(false);
}

void StatisticManager::RequestPage() {
    if (ShowsHistory()) ResetTextHistory();
    SlotStatisticPanel::RequestPage();
}

void StatisticManager::OnClickJackpot() { OnClickTab(Status::jackpot, BtnStatisticJackpot, true); }
void StatisticManager::OnClickFreespin() { OnClickTab(Status::free, BtnStatisticFreespin, true); }
void StatisticManager::OnClickCrazy() { OnClickTab(Status::crazy, BtnStatisticCrazy, true); }
void StatisticManager::OnClickKhac() { OnClickTab(Status::khac, BtnStatisticKhac, false); }

void StatisticManager::OnClickTab(Status tab, const Platform::Handle<Platform::Button>& clicked, bool loadingFirst) {
    // Set before the menu call, because its number goes out as the request's type.
    stat_status = tab;
    pageNum = 1;
    ResetListText();
    if (loadingFirst) SetLoading(true);
    if (MenuManager* menu = MenuManager::Instance.Get()) menu->Call_One_Statistic(1, static_cast<int32_t>(stat_status));
    if (!loadingFirst) SetLoading(true);
    // Free spins and crazy games share a type, so the tab clicked is told by its button.
    for (auto* b : {&BtnStatisticJackpot, &BtnStatisticFreespin, &BtnStatisticCrazy, &BtnStatisticKhac})
        Interactable(*b, b->Get() != clicked.Get());
}

void StatisticManager::Reset() {
    stat_status = Status::jackpot;
    linePerPage = PageSize;
    pageNum = 1;
    ResetTextHistory();
    ResetListText();
    for (auto* panel : {&PanelHistoryTitle, &PanelStatisticTitle, &PanelMaskHistory, &PanelMaskStatistic})
        SetShown(*panel, false);
    SetText(TxtTitle, "");
    // The disabled button marks the open tab, so it has to agree with the jackpot view set above.
    Interactable(BtnStatisticJackpot, false);
    for (auto* b : {&BtnStatisticFreespin, &BtnStatisticCrazy, &BtnStatisticKhac}) Interactable(*b, true);
    SetShown(BtnNext, true);
    SetShown(BtnPrev, true);
}

std::string StatisticManager::SetGameType(int32_t type) { return SlotLog::GameTypeText(type, "Crazy Game"); }

// Adding PageSize - 1 rounds up: 21 rows give 30 / 10 = 3 pages, 20 give 2 and 0 give 0.
int32_t StatisticManager::CaculatePageCount(int32_t count) { return (count + PageSize - 1) / PageSize; }

std::string StatisticManager::Describe() const {
    // Indexed by the number of the view, so the order must follow Status; entry 0 only fills the
    // gap.
    static const char* names[] = {"", "history", "jackpot", "free spin/crazy", "other"};
    const int s = Type();
    return DescribePage(s >= 1 && s <= 4 ? names[s] : "?");
}

}  // namespace Dancing::Managers
