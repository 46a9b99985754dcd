/*
 * Fetches the player's bets on each showing, keeps the whole reply in ListHistory and draws pooled
 * rows from it. A choice in either dropdown only filters that stored list, so it sends no request.
 * Both dropdown handlers end in ShowHistoryBySearch, while the server's reply goes directly to
 * ShowHistory, which does the drawing for both paths.
 */
#include "minigames/session/lottery/LotteryHistoryManager.h"

#include <algorithm>

#include "core/appcore/GameManager.h"
#include "minigames/session/lottery/LotteryRowPool.h"

using Platform::Handle;

void LotteryHistoryManager::Start() {
    Handle<LotteryHistoryManager> self(this);
    if (auto* d = DrArea.Get())
        d->OnValueChanged().AddListener(this, [self](int index) {
            if (auto* m = self.Get()) m->ChangeArea(index);
        });
    if (auto* d = DrResult.Get())
        d->OnValueChanged().AddListener(this, [self](int index) {
            if (auto* m = self.Get()) m->ChangeDrResult(index);
        });
}

void LotteryHistoryManager::OnEnable() {
    _curArea = 0;
    _isPrize = false;
    // Set without notification, since ChangeArea or ChangeDrResult would otherwise redraw from the
    // previous showing's list before the new one is asked for.
    if (auto* d = DrArea.Get()) d->SetValueWithoutNotify(0);
    if (auto* d = DrResult.Get()) d->SetValueWithoutNotify(0);
    ListHistory.clear();
    GetBetOfAccount();
}

void LotteryHistoryManager::GetBetOfAccount() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    const int32_t currency = gm->AccountInfo ? gm->AccountInfo->CurrencyID : gm->CurrencyId;
    Handle<LotteryHistoryManager> self(this);
    gm->Connector->GetBetOfAccount(currency, [self](const std::vector<LotteryBetOfAccount>& bets) {
        auto* m = self.Get();
        if (!m) return;
        m->ListHistory = bets;
        m->ShowHistory(m->ListHistory);
    });
}

void LotteryHistoryManager::ChangeArea(int32_t index) {
    _curArea = index;
    ShowHistoryBySearch(index, _isPrize);
}

void LotteryHistoryManager::ChangeDrResult(int32_t index) {
    _isPrize = index != 0;
    ShowHistoryBySearch(_curArea, _isPrize);
}

void LotteryHistoryManager::ShowHistoryBySearch(int32_t area, bool isPrize) {
    std::vector<LotteryBetOfAccount> shown;
    // Both conditions must hold, and area 0 lets every area through: area 2 with isPrize set keeps
    // a bet with AreaID 2 and PrizeValue 500, but drops one with PrizeValue 0.
    for (const auto& bet : ListHistory)
        if ((area == 0 || bet.AreaID == area) && (!isPrize || bet.PrizeValue > 0)) shown.push_back(bet);
    ShowHistory(shown);
}

void LotteryHistoryManager::ShowHistory(const std::vector<LotteryBetOfAccount>& list) {
    LotteryRowPool::HideAll(HistoryContentPools);
    // 80 bets give 50 rows and a content height of 2750; an empty list gives height 0. The rows
    // were hidden just before, so GetContentObj can take them again.
    const size_t rows = std::min(list.size(), MaxRows);
    LotteryRowPool::SetHeight(PanelContent.Get(), static_cast<float>(rows) * RowHeight);
    for (size_t i = 0; i < rows; ++i) InitContent(list[i]);
    if (auto* s = PanelMask.Get()) s->SetVerticalNormalizedPosition(1);
}

void LotteryHistoryManager::InitContent(const LotteryBetOfAccount& bet) {
    if (auto* row = GetContentObj()) row->SetData(bet);
}

LotteryHistoryEntry* LotteryHistoryManager::GetContentObj() {
    return LotteryRowPool::Take(HistoryContentPools, HistoryPrefab.Get(), PanelContent.Get());
}

std::string LotteryHistoryManager::Describe() const {
    return std::to_string(ListHistory.size()) + " bets, area " + std::to_string(_curArea) +
           (_isPrize ? ", prizes only" : "") + ", " + std::to_string(LotteryRowPool::CountShown(HistoryContentPools)) +
           " rows";
}
