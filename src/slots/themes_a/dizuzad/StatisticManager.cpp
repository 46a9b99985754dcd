#include "slots/themes_a/dizuzad/StatisticManager.h"

#include <cstdio>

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
    Instance = Platform::Handle<StatisticManager>(this);
    Reset();
    LayoutKit::Bind(this, BtnStatisticJackpot, &StatisticManager::OnClickJackpot);
    LayoutKit::Bind(this, BtnStatisticTichLuy, &StatisticManager::OnClickKhoBau);
    LayoutKit::Bind(this, BtnStatisticKhac, &StatisticManager::OnClickKhac);
    LayoutKit::Bind(this, BtnClose, &StatisticManager::OnClickClose);
    LayoutKit::Bind(this, BtnNext, &StatisticManager::OnClickNext);
    LayoutKit::Bind(this, BtnPrev, &StatisticManager::OnClickPrev);
}

void StatisticManager::OnEnable() { SetLoading(true); }

void StatisticManager::SetLoading(bool shown) { SetShown(Loading, shown); }

void StatisticManager::CallHistory_One(const Rows& list) {
    stat_status = Status::history;
    SetShown(PanelHistoryTitle, true);
    SetShown(PanelMaskHistory, true);
    SetShown(PanelStatisticTitle, false);
    SetShown(PanelMaskStatistic, false);
    SetShown(PanelStatisticButton, false);
    SetText(TxtTitle, Phrase("sl34"));
    Interactable(BtnPrev, false);
    pageNum = 1;
    ShowHistoryPage(list);
}

void StatisticManager::CallStatistic_One(const Rows& list) {
    SetShown(PanelHistoryTitle, false);
    SetShown(PanelMaskHistory, false);
    SetShown(PanelStatisticTitle, true);
    SetShown(PanelMaskStatistic, true);
    SetShown(PanelStatisticButton, true);
    SetText(TxtTitle, Phrase("sl60"));
    Interactable(BtnPrev, false);
    pageNum = 1;
    ShowStatisticPage(list);
}

bool StatisticManager::BeginPage(const Rows& list) {
    if (!list || list->empty()) {
        SetLoading(false);
        return false;
    }
    if (list->size() < static_cast<size_t>(PageSize)) Interactable(BtnNext, false);
    linePerPage = static_cast<int32_t>(list->size());
    return true;
}

std::string StatisticManager::FormatTime(const Platform::Json::DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", time.Hour(), time.Minute(), time.Day(), time.Month(),
                  time.Year());
    return text;
}

void StatisticManager::ShowHistoryPage(const Rows& list) {
    if (!BeginPage(list)) return;
    ResetTextHistory();
    // A longer answer than the panel has rows draws what fits.
    for (size_t i = 0; i < list->size() && i < ListHistoryEntry.size(); ++i) {
        HistoryScript* row = ListHistoryEntry[i].Get();
        if (!row) continue;
        const SlotHistoryModel& r = (*list)[i];
        SetText(row->TxtSessionID, std::to_string(r.SpinID));
        SetText(row->TxtTime, FormatTime(r.CreateTime));
        SetText(row->TxtBetValue, ::Utils::NumberGroup(r.BetValue));
        SetText(row->TxtTotalBetValue, ::Utils::NumberGroup(r.TotalBetValue));
        SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.PaylinePrizeValue));
        SetText(row->TxtDescription, SetGameType(static_cast<int32_t>(r.GameType)));
    }
    SetLoading(false);
}

void StatisticManager::ShowStatisticPage(const Rows& list) {
    if (!BeginPage(list)) return;
    ResetTextStatistic();
    // An answer for the history view (the player switched views meanwhile) draws nothing.
    if (stat_status != Status::history) {
        for (size_t i = 0; i < list->size() && i < ListStatisticEntry.size(); ++i) {
            StatisticScript* row = ListStatisticEntry[i].Get();
            if (!row) continue;
            const SlotHistoryModel& r = (*list)[i];
            SetText(row->TxtTime, FormatTime(r.CreateTime));
            SetText(row->TxtAccountNick, r.Nickname);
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
                default:
                    SetText(row->TxtTotalPrizeValue, ::Utils::NumberGroup(r.PaylinePrizeValue));
                    SetText(row->TxtDescription, "");
                    break;
            }
        }
    }
    SetLoading(false);
}

void StatisticManager::RequestPage() {
    MenuManager* menu = MenuManager::Instance.Get();
    if (!menu) return;
    if (stat_status == Status::history) menu->ShowHistory(pageNum);
    else menu->ShowStatistic(pageNum, static_cast<int32_t>(stat_status));
}

void StatisticManager::OnClickNext() {
    SetLoading(true);
    pageNum += 1;
    Interactable(BtnPrev, true);
    RequestPage();
}

void StatisticManager::OnClickPrev() {
    SetLoading(true);
    pageNum -= 1;
    Interactable(BtnNext, true);
    if (pageNum <= 1) Interactable(BtnPrev, false);
    RequestPage();
}

void StatisticManager::OnClickTab(Status tab) {
    stat_status = tab;
    pageNum = 1;
    SetLoading(true);
    ResetTextStatistic();
    if (MenuManager* menu = MenuManager::Instance.Get()) menu->Call_One_Statistic(1, static_cast<int32_t>(stat_status));
    Interactable(BtnStatisticJackpot, tab != Status::jackpot);
    Interactable(BtnStatisticTichLuy, tab != Status::khobau);
    Interactable(BtnStatisticKhac, tab != Status::khac);
}

void StatisticManager::OnClickClose() {
    Reset();
    GetGameObject()->SetActive(false);
}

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

std::string StatisticManager::SetGameType(int32_t type) {
    switch (type) {
        case 1: return "PayLine";
        case 2: return "Free Spin";
        case 3: return "Bonus Game";
        case 4: return "X2 Game";
        case 5: return Phrase("ol35");
        case 6: return Phrase("sl16");
        default: return "";
    }
}

int32_t StatisticManager::CaculatePageCount(int32_t count) const {
    if (linePerPage == 0) return 0;
    return (count + linePerPage - 1) / linePerPage;
}

void StatisticManager::ResetTextHistory() {
    for (auto& row : ListHistoryEntry)
        if (HistoryScript* r = row.Get()) r->Reset();
}

void StatisticManager::ResetTextStatistic() {
    for (auto& row : ListStatisticEntry)
        if (StatisticScript* r = row.Get()) r->Reset();
}

std::string StatisticManager::Describe() const {
    static const char* names[] = {"", "history", "jackpot", "treasure", "other"};
    const int s = static_cast<int>(stat_status);
    return std::string(s >= 1 && s <= 4 ? names[s] : "?") + " page=" + std::to_string(pageNum) +
           " rows=" + std::to_string(linePerPage);
}

}  // namespace Dizuzad::Managers
