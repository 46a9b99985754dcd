#include "slots/themes_b/kingdom/KMXNew_Statistic.h"

#include "slots/themes_b/SlotStatisticRequest.h"
#include "slots/themes_b/kingdom/StatisticManager.h"

namespace RoruDozadodOvo {

namespace {
template <class Fill>
void Request(Platform::Handle<StatisticManager> window, SlotStatisticRequest::Ask ask, int32_t page, Fill fill) {
    SlotStatisticRequest::Send(window, ask, page, fill, "Kingdom");
}
}  // namespace

bool KMXNew_Statistic::Open() {
    Platform::GameObject* panel = PanelStatistic.Get();
    if (!panel || panel->ActiveSelf()) return false;
    panel->SetActive(true);
    if (StatisticManager* w = Window.Get()) w->ShowLoading();
    return true;
}

void KMXNew_Statistic::Call_One_JackPot(int32_t page) {
    if (Open() && Window) Window->SetTitle(1);
    Request(Window, &ConnectorSlots::GetStatisticKingdom, page, &StatisticManager::CallJackPot_One);
}

void KMXNew_Statistic::Call_One_History(int32_t page) {
    if (Open() && Window) Window->SetTitle(2);
    Request(Window, &ConnectorSlots::GetHistoryKingdom, page, &StatisticManager::CallHistory_One);
}

void KMXNew_Statistic::ShowHistoryJackPot(int32_t page) {
    Request(Window, &ConnectorSlots::GetStatisticKingdom, page, &StatisticManager::ShowJackPotPage);
}

void KMXNew_Statistic::ShowHistory(int32_t page) {
    Open();
    Request(Window, &ConnectorSlots::GetHistoryKingdom, page, &StatisticManager::ShowHistoryPage);
}

}  // namespace RoruDozadodOvo
