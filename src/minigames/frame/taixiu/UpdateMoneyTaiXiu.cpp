/*
 * Keeps the signed-in account's balances in step with stakes and payouts, and plays the rising
 * prize label. Both balance paths write to the account held by GameManager and then call its
 * UpdateAccountInfo. GetPrize also picks the amount for the table's currency, leaves it in `prize`
 * and `isMox`, and starts the routine that reads them. One routine handle is kept, so a new prize
 * or a new showing stops the earlier run.
 */
#include "minigames/frame/taixiu/UpdateMoneyTaiXiu.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

void UpdateMoneyTaiXiu::Start() {
    startPosition = GetGameObject()->GetTransform()->LocalPosition();
    _started = true;
}

void UpdateMoneyTaiXiu::OnEnable() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    // A run cut short never reaches its own last step, so the label is hidden here and the old
    // routine stopped.
    if (auto* label = txtPrize.Get()) label->GetGameObject()->SetActive(false);
    if (_IEShowResultPrize) StopCoroutine(_IEShowResultPrize);
    _IEShowResultPrize = {};
}

void UpdateMoneyTaiXiu::OnDisable() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

// A bet type other than 1 or 2 stores nothing, but the account display is still refreshed.
void UpdateMoneyTaiXiu::UpdateAfterFinishBetMoney(int64_t balance, int32_t betType) {
    if (balance < 0) return;
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (gm->AccountInfo) {
        if (betType == 2) gm->AccountInfo->CoinBalance = balance;
        if (betType == 1) gm->AccountInfo->GoldBalance = balance;
    }
    gm->UpdateAccountInfo();
}

// Sums prize and refund per currency. On a gold table, gold 500 plus refund 100 and coin 200 add
// 600 gold and 200 coin to the account, and the label shows only the 600.
void UpdateMoneyTaiXiu::GetPrize(const std::vector<AccountResultModel>& results, bool credit) {
    int64_t gold = 0, coin = 0;
    for (const AccountResultModel& r : results) {
        if (r.prizeValue <= 0 && r.refundValue <= 0) continue;
        if (r.BetType == 2) coin += r.prizeValue + r.refundValue;
        if (r.BetType == 1) gold += r.prizeValue + r.refundValue;
    }
    if (auto gm = GameManager::Instance()) {
        if (gm->AccountInfo && credit) {
            gm->AccountInfo->GoldBalance += gold;
            gm->AccountInfo->CoinBalance += coin;
        }
        gm->UpdateAccountInfo();
    }
    const TaiXiuManager* t = table.Get();
    const bool showsGold = t && t->IsGold();
    if (gold > 0 && showsGold) {
        prize = gold;
        isMox = true;
    } else if (coin > 0 && t && !showsGold) {
        prize = coin;
        isMox = false;
    } else {
        // Nothing to show in the table's currency: a label already rising is left to finish.
        return;
    }
    if (_IEShowResultPrize) StopCoroutine(_IEShowResultPrize);
    _IEShowResultPrize = StartCoroutine(ShowResultPrize());
}

Platform::Routine UpdateMoneyTaiXiu::ShowResultPrize() {
    Platform::Text* label = txtPrize.Get();
    if (!label) co_return;
    Platform::Transform* t = label->GetGameObject()->GetTransform();
    // Before Start has run there is no stored position, so the object's present one is taken.
    if (!_started) startPosition = GetGameObject()->GetTransform()->LocalPosition();
    t->SetLocalPosition(startPosition);
    label->SetColor(isMox ? GoldColor : Platform::Color{0, 0, 0, 1});
    label->SetText("+ " + Utils::NumberGroup(prize));
    label->GetGameObject()->SetActive(true);
    // Not awaited: the 2 s rise runs alongside the fades and the pause, 0.5 + 1 + 0.5 s, and both
    // end together.
    Platform::Tweens::LocalMove(t, {startPosition.x, startPosition.y + 100, 0}, 2.f);
    co_await Utils::FadeIn(label, 0.5f);
    co_await Platform::WaitForSeconds(1);
    co_await Utils::FadeOut(label, 0.5f);
    label->GetGameObject()->SetActive(false);
}

void UpdateMoneyTaiXiu::OnCloned(const Platform::CloneMap& map) {
    map.Remap(txtPrize);
    map.Remap(table);
}
