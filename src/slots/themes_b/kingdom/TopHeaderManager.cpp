#include "slots/themes_b/kingdom/TopHeaderManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"

namespace RoruDozadodOvo {

void TopHeaderManager::Start() {
    // The statistics window, each tab from its first page.
    if (auto* b = BtnJackpot.Get()) Utils::ClickListener(b, [this] {
            if (KMXNew_Statistic* s = Statistic.Get()) s->Call_One_JackPot(1);
        });
    if (auto* b = BtnHistory.Get()) Utils::ClickListener(b, [this] {
            if (KMXNew_Statistic* s = Statistic.Get()) s->Call_One_History(1);
        });
    if (auto* b = BtnSetting.Get()) Utils::ClickListener(b, [this] {
            if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelSetting, true);
        });
}

void TopHeaderManager::OnEnable() {
    if (!accountUpdates_) accountUpdates_ = GameManager::OnGetAccountInfo.Subscribe(this, [this] { OnGetAccountInfo(); });
}

void TopHeaderManager::OnDisable() {
    if (accountUpdates_) GameManager::OnGetAccountInfo.Unsubscribe(*accountUpdates_);
    accountUpdates_.reset();
}

void TopHeaderManager::Show() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector || !connector->IsLogin) return;
    ShowUpdateAccountInfo();
}

void TopHeaderManager::ShowUpdateAccountInfo() {
    if (KingdomManager* root = KingdomManager::Instance().Get()) ShowUpdateAccountInfo(root->AccountInfo);
}

void TopHeaderManager::ShowUpdateAccountInfo(const std::optional<AccountModel>& info) {
    if (info && info->GoldBalance >= 0) SetBalance(info->GoldBalance);
}

void TopHeaderManager::OnGetAccountInfo() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo || gm->AccountInfo->GoldBalance < 0) return;
    if (TextNumberHelper* balance = TxtBalance.Get()) balance->StartIncreaseTo(gm->AccountInfo->GoldBalance);
}

void TopHeaderManager::ShowJackpot(const Model::JackpotData* jackpot) {
    if (!jackpot) return;
    if (TextNumberHelper* text = TxtJackpot.Get()) text->StartIncreaseTo(jackpot->JackpotFund);
}

void TopHeaderManager::SetBalance(int64_t value) {
    if (TextNumberHelper* balance = TxtBalance.Get()) balance->SetTo(value);
}

}  // namespace RoruDozadodOvo
