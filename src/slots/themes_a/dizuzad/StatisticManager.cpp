/*
 * Fills the statistics panel from pages of rows, either the player's history or one of three tabs.
 * stat_status picks the view: OnClickTab sets it and asks the menu for page 1 with its number as
 * the type, and ShowStatisticPage later reads it to choose the columns. The two _One methods set
 * up the table for a first page and hand over to the page methods, which both go through
 * BeginPage.
 */
#include "slots/themes_a/dizuzad/StatisticManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/Ui.h"

namespace Dizuzad::Managers {

using Ui::Interactable;
using Ui::SetShown;
using Ui::SetText;

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
}  // namespace

void StatisticManager::Start() {
    StartPanel();
    LayoutKit::Bind(this, BtnStatisticJackpot, &StatisticManager::OnClickJackpot);
    LayoutKit::Bind(this, BtnStatisticTichLuy, &StatisticManager::OnClickKhoBau);
    LayoutKit::Bind(this, BtnStatisticKhac, &StatisticManager::OnClickKhac);
}

void StatisticManager::CallHistory_One(const Rows& list) {
    stat_status = Status::history;
    ShowTable(true, "sl34");
    SetShown(PanelStatisticButton, false);
    Interactable(BtnPrev, false);
    pageNum = 1;
    ShowHistoryPage(list);
}

// Leaves stat_status alone, so the tab must already have been chosen by OnClickTab or Reset; the
// initial one is jackpot.
void StatisticManager::CallStatistic_One(const Rows& list) {
    ShowTable(false, "sl60");
    SetShown(PanelStatisticButton, true);
    Interactable(BtnPrev, false);
    pageNum = 1;
    ShowStatisticPage(list);
}

bool StatisticManager::BeginPage(const Rows& list) {
    // Callers return at once on false, so loading has to be switched off here; a null list counts
    // as empty.
    if (!list || list->empty()) {
        SetLoading(false);
        return false;
    }
    if (list->size() < static_cast<size_t>(PageSize)) Interactable(BtnNext, false);
    linePerPage = static_cast<int32_t>(list->size());
    return true;
}

std::string StatisticManager::FormatTime(const Platform::Json::DateTime& time) { return SlotLog::FormatTime(time); }

void StatisticManager::ShowHistoryPage(const Rows& list) {
    if (!BeginPage(list)) return;
    // A longer answer than the panel has rows draws what fits.
    DrawHistoryRows(list);
    SetLoading(false);
}

void StatisticManager::ShowStatisticPage(const Rows& list) {
    if (!BeginPage(list)) return;
    // Must follow BeginPage, since clearing first would wipe the rows on show when the answer is
    // empty.
    ResetTextStatistic();
    // An answer for the history view (the player switched views meanwhile) draws nothing.
    if (stat_status != Status::history) {
        for (size_t i = 0; i < list->size() && i < ListStatisticEntry.size(); ++i) {
            StatisticScript* row = ListStatisticEntry[i].Get();
            if (!row) continue;
            const SlotHistoryModel& r = (*list)[i];
            SetText(row->TxtTime, FormatTime(r.CreateTime));
            SetText(row->TxtAccountNick, Utils::EscapeRichText(r.Nickname));
            SetText(row->TxtBetValue, ::Utils::NumberGroup(r.BetValue));
            switch (stat_status) {
                case Status::jackpot:
                    SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.Jackpot));
                    SetText(row->TxtDescription, Phrase("sl33"));
                    break;
                case Status::khobau:
                    SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.TotalAccumulate));
                    SetText(row->TxtDescription, Phrase("ol35"));
                    break;
                // Reached for the khac tab, since history is excluded above.
                default:
                    SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.PaylinePrizeValue));
                    SetText(row->TxtDescription, "");
                    break;
            }
        }
    }
    SetLoading(false);
}

void StatisticManager::OnClickTab(Status tab) {
    // Set before the request, because the type sent is read from it and the answer is drawn by it.
    stat_status = tab;
    pageNum = 1;
    SetLoading(true);
    ResetTextStatistic();
    if (MenuManager* menu = MenuManager::Instance.Get()) menu->Call_One_Statistic(1, static_cast<int32_t>(stat_status));
    Interactable(BtnStatisticJackpot, tab != Status::jackpot);
    Interactable(BtnStatisticTichLuy, tab != Status::khobau);
    Interactable(BtnStatisticKhac, tab != Status::khac);
}

// Puts the tab buttons in the state that goes with jackpot, without sending a request.
void StatisticManager::Reset() {
    stat_status = Status::jackpot;
    pageNum = 1;
    ResetTextHistory();
    ResetTextStatistic();
    Interactable(BtnStatisticJackpot, false);
    Interactable(BtnStatisticTichLuy, true);
    Interactable(BtnStatisticKhac, true);
    Interactable(BtnNext, true);
    Interactable(BtnPrev, true);
}

std::string StatisticManager::SetGameType(int32_t type) { return SlotLog::GameTypeText(type, Phrase("ol35")); }

int32_t StatisticManager::CaculatePageCount(int32_t count) const {
    if (linePerPage == 0) return 0;
    // Rounds up: 25 rows at 10 a page give (25 + 9) / 10 = 3. BeginPage sets linePerPage to the
    // size of the last non-empty page, and the zero check above keeps the division valid.
    return (count + linePerPage - 1) / linePerPage;
}

std::string StatisticManager::Describe() const {
    // Indexed by Status, whose values start at 1, hence the empty first name.
    static const char* names[] = {"", "history", "jackpot", "treasure", "other"};
    const int s = Type();
    return DescribePage(s >= 1 && s <= 4 ? names[s] : "?");
}

}  // namespace Dizuzad::Managers
