/*
 * Forwards the header's button presses to the settings panel and the statistics window, and passes
 * account and jackpot figures to the header. Each target is looked up and tested first, so a press
 * or an update whose target is gone does nothing.
 */
#include "slots/themes_b/ocean/TopHeaderManager.h"

#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/StatisticManager.h"
#include "slots/themes_b/ocean/ViewContainer.h"

namespace Ocean::Managers {

void TopHeaderManager::OnClickSetting() {
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelSetting, true);
}
void TopHeaderManager::OnClickJackpot() {
    if (Ocean_Statistic* s = Statistic.Get()) s->Call_One_JackPot(1);
}
void TopHeaderManager::OnClickHistory() {
    if (Ocean_Statistic* s = Statistic.Get()) s->Call_One_History(1);
}

void TopHeaderManager::Show() {
    if (OceanManager* root = OceanManager::Instance().Get()) ShowUpdateAccountInfo(root->AccountInfo);
}

void TopHeaderManager::ShowJackpot(int64_t jackpot) {
    if (TextNumberHelper* text = TxtJackpot.Get()) text->StartIncreaseTo(jackpot);
}

}  // namespace Ocean::Managers
