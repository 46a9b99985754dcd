/*
 * Links the header's buttons to the statistics window and the settings panel, and shows the
 * account and jackpot figures. The account is read from the theme root, the jackpot is handed in
 * by the caller, and a target that is not there makes the call do nothing.
 */
#include "slots/themes_b/kingdom/TopHeaderManager.h"

#include "core/appcore/GameManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/StatisticManager.h"

namespace RoruDozadodOvo {

// The statistics window, each tab from its first page.
void TopHeaderManager::OnClickJackpot() {
    if (KMXNew_Statistic* s = Statistic.Get()) s->Call_One_JackPot(1);
}
void TopHeaderManager::OnClickHistory() {
    if (KMXNew_Statistic* s = Statistic.Get()) s->Call_One_History(1);
}
void TopHeaderManager::OnClickSetting() {
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelSetting, true);
}

void TopHeaderManager::Show() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    // Without a login the account figures stay as they are.
    if (!connector || !connector->IsLogin) return;
    ShowUpdateAccountInfo();
}

void TopHeaderManager::ShowUpdateAccountInfo() {
    // The call with an argument goes to the SlotTopHeader overload; the using declaration in the
    // class keeps it visible beside the override.
    if (KingdomManager* root = KingdomManager::Instance().Get()) ShowUpdateAccountInfo(root->AccountInfo);
}

void TopHeaderManager::ShowJackpot(const Model::JackpotData* jackpot) {
    if (!jackpot) return;
    if (TextNumberHelper* text = TxtJackpot.Get()) text->StartIncreaseTo(jackpot->JackpotFund);
}

}  // namespace RoruDozadodOvo
