#include "slots/themes_b/kingdom/KMXNew_Statistic.h"

#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Log.h"
#include "slots/themes_b/kingdom/StatisticManager.h"

namespace RoruDozadodOvo {

namespace {

using Page = std::optional<std::vector<SlotHistoryModel>>;
using Fill = void (StatisticManager::*)(const std::vector<SlotHistoryModel>&);
using Ask = void (ConnectorSlots::*)(int32_t, int32_t, ConnectorSlots::TakeMaybe<ConnectorSlots::List<SlotHistoryModel>>);

// Sends one page request; the answer fills the window while it lives. A failed request leaves
// the window as it was (its loading shown until a later answer).
void Request(Platform::Handle<StatisticManager> window, Ask ask, int32_t page, Fill fill) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    (connector->*ask)(gm->CurrencyId, page, [window, fill](const Page& rows) {
        if (!rows) return Platform::Log::Warning("Kingdom: a statistics page could not be read");
        if (StatisticManager* w = window.Get()) (w->*fill)(*rows);
    });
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
