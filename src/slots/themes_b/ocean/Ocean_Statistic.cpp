/*
 * Opens the statistics panel and sends its page requests through the shared SlotStatisticRequest,
 * naming with each one the StatisticManager method that is to take the rows. The two _One calls
 * name methods that switch the visible page and set the page number to 1, while the two Show calls
 * name methods that only refill the rows of a page.
 */
#include "slots/themes_b/ocean/Ocean_Statistic.h"

#include "slots/themes_b/SlotStatisticRequest.h"
#include "slots/themes_b/ocean/StatisticManager.h"

using Ocean::Managers::StatisticManager;

namespace {
template <class Fill>
void Request(Platform::Handle<StatisticManager> window, SlotStatisticRequest::Ask ask, int32_t page, Fill fill) {
    SlotStatisticRequest::Send(window, ask, page, fill, "Ocean");
}
}  // namespace

void Ocean_Statistic::Open() {
    if (Platform::GameObject* panel = PanelStatistic.Get(); panel && !panel->ActiveSelf()) panel->SetActive(true);
}

void Ocean_Statistic::Call_One_JackPot(int32_t page) {
    Open();
    Request(Window, &ConnectorSlots::GetHistoryJackPotOcean, page, &StatisticManager::CallJackPot_One);
}

void Ocean_Statistic::Call_One_History(int32_t page) {
    Open();
    Request(Window, &ConnectorSlots::GetHistoryOcean, page, &StatisticManager::CallHistory_One);
}

void Ocean_Statistic::ShowHistory(int32_t page) {
    Open();
    Request(Window, &ConnectorSlots::GetHistoryOcean, page, &StatisticManager::ShowHistoryPage);
}

void Ocean_Statistic::ShowHistoryJackPot(int32_t page) {
    Request(Window, &ConnectorSlots::GetHistoryJackPotOcean, page, &StatisticManager::ShowJackPotPage);
}
