/*
 * Writes balances into the account object held by GameManager and has it refresh its displays, so
 * the component keeps no balance itself. GetPrize totals the winnings, leaves one amount in prize
 * and isMox and starts ShowResultPrize, which reads those two fields as it runs. OnEnable hides
 * the label and drops the held routine, so a showing starts clean.
 */
#include "minigames/session/baucua/UpdateMoneyBauCuaManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "minigames/session/baucua/BauCuaManager.h"
#include "minigames/session/baucua/BauCuaStakes.h"
#include "minigames/session/baucua/BetGateBauCuaManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

void UpdateMoneyBauCuaManager::OnEnable() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    if (auto* label = txtPrize.Get()) label->GetGameObject()->SetActive(false);
    if (_IEShowResultPrize) StopCoroutine(_IEShowResultPrize);
    _IEShowResultPrize = {};
}

void UpdateMoneyBauCuaManager::OnDisable() {
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

void UpdateMoneyBauCuaManager::UpdateAfterFinishBetMoney(int64_t balance, int32_t betType) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // The balance is assigned, not added, so the same echo arriving twice leaves the same amount.
    if (balance >= 0 && gm->AccountInfo) {
        if (betType == BauCuaStakes::Coin) gm->AccountInfo->CoinBalance = balance;
        if (betType == BauCuaStakes::Gold) gm->AccountInfo->GoldBalance = balance;
    }
    gm->UpdateAccountInfo();
}

void UpdateMoneyBauCuaManager::GetPrize(const std::vector<ResultOfAccountBauCua>& list, bool credit) {
    int64_t goldWin = 0, coinWin = 0;
    for (const ResultOfAccountBauCua& r : list) {
        // Results without a win are skipped and wins are summed per kind: gold 500, gold 300 and
        // coin -200 give goldWin 800 and coinWin 0.
        if (r.PrizeValue <= 0) continue;
        if (r.BetType == BauCuaStakes::Gold) goldWin += r.PrizeValue;
        if (r.BetType == BauCuaStakes::Coin) coinWin += r.PrizeValue;
    }
    if (auto gm = GameManager::Instance()) {
        if (gm->AccountInfo && credit) {
            gm->AccountInfo->GoldBalance += goldWin;
            gm->AccountInfo->CoinBalance += coinWin;
        }
        gm->UpdateAccountInfo();
    }
    const BauCuaManager* window = BauCuaManager::Instance.Get();
    // Without a window this is 0, which is neither money kind, so nothing floats up.
    const int32_t shown = window ? window->betType() : 0;
    auto float_ = [&](int64_t amount, bool gold) {
        // Both fields must be set before the routine starts, because ShowResultPrize takes no
        // arguments.
        prize = amount;
        isMox = gold;
        _IEShowResultPrize = StartCoroutine(ShowResultPrize());
    };
    if (goldWin > 0 && shown == BauCuaStakes::Gold) float_(goldWin, true);
    if (coinWin > 0 && shown == BauCuaStakes::Coin) float_(coinWin, false);
}

Platform::Routine UpdateMoneyBauCuaManager::ShowResultPrize() {
    Platform::Text* label = txtPrize.Get();
    if (!label) co_return;
    Platform::Transform* t = label->GetGameObject()->GetTransform();
    t->SetLocalPosition(PrizeFrom);
    label->SetColor(isMox ? _colorGold : BetGateBauCuaManager::CoinColor);
    label->SetText("+ " + Utils::NumberGroup(prize));
    label->GetGameObject()->SetActive(true);
    // The move is not awaited and runs beside the fades: 0.5 s in, 1 s held and 0.5 s out match
    // its 2 s.
    Platform::Tweens::LocalMove(t, PrizeTo, 2.f);
    co_await Utils::FadeIn(label, 0.5f);
    co_await Platform::WaitForSeconds(1);
    co_await Utils::FadeOut(label, 0.5f);
    label->GetGameObject()->SetActive(false);
}
