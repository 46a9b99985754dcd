/*
 * Drives a side-bet widget between offer buttons, a mark on an offer made and a button to accept
 * an offer received. Init stores the account and the two stakes and wires the buttons; a click
 * goes to the table's hub and leaves the widget as it is until ShowBetted, Confirm or Hide is
 * called. ShowBetted and Confirm find the side by comparing the amount with the stored stakes, so
 * Init has to come before them.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardBetOtherManager.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

namespace {
void ShowBetPart(Platform::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
bool BetPartShown(const Platform::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
// Looked up at each click, so no listener keeps a pointer to the hub; null when no table is alive.
ThreeCardHub* TableHub() {
    auto table = ThreeCardManager::Instance();
    return table.IsAlive() ? table->Hub() : nullptr;
}
}  // namespace

void ThreeCardBetOtherManager::Init(const std::string& accountId, int32_t minValue, int32_t maxValue) {
    // A second call before Hide changes nothing, not even the account or the stakes.
    if (_isInit) return;
    AccountId = accountId;
    _minBet = minValue;
    _maxBet = maxValue;
    for (auto* t : {TxtMinValue1.Get(), TxtMinValue2.Get()})
        if (t) t->SetText(Utils::NumberGroup(minValue));
    for (auto* t : {TxtMaxValue1.Get(), TxtMaxValue2.Get()})
        if (t) t->SetText(Utils::NumberGroup(maxValue));
    // The listeners hold a handle and read the account and stakes at click time; if the widget is
    // gone, the click does nothing.
    Platform::Handle<ThreeCardBetOtherManager> self(this);
    auto offer = [self](bool max) {
        return [self, max] {
            auto* s = self.Get();
            if (auto* hub = TableHub(); s && hub) hub->BetOthers(s->AccountId, max ? s->_maxBet : s->_minBet);
        };
    };
    auto accept = [self] {
        auto* s = self.Get();
        if (auto* hub = TableHub(); s && hub) hub->AcceptBet(s->AccountId, true);
    };
    Utils::ClickListener(BtnMinBet.Get(), offer(false));
    Utils::ClickListener(BtnMaxBet.Get(), offer(true));
    Utils::ClickListener(BtnMinConfirm.Get(), accept);
    Utils::ClickListener(BtnMaxConfirm.Get(), accept);
    _isInit = true;
}

void ThreeCardBetOtherManager::Show() {
    // An active widget keeps its state, so a repeated call cannot wipe an offer mark or an accept
    // button.
    if (GetGameObject()->ActiveSelf()) return;
    GetGameObject()->SetActive(true);
    ShowBetPart(BtnMinBet.Get(), true);
    ShowBetPart(BtnMaxBet.Get(), true);
    ShowBetPart(BtnMinConfirm.Get(), false);
    ShowBetPart(BtnMaxConfirm.Get(), false);
    ShowBetPart(ImgMinBetted.Get(), false);
    ShowBetPart(ImgMaxBetted.Get(), false);
}

void ThreeCardBetOtherManager::ShowBetted(int32_t amount) {
    // The other player's offer to accept, shown first, keeps its place: the mark would cover it.
    if (BetPartShown(BtnMinConfirm.Get()) || BetPartShown(BtnMaxConfirm.Get())) return;
    // With stakes 100 and 1000, an amount of 100 marks the minimum and removes the maximum button;
    // 500 matches neither and changes nothing. If both stakes are equal, the minimum side is
    // taken.
    if (amount == _minBet) {
        ShowBetPart(ImgMinBetted.Get(), true);
        ShowBetPart(BtnMaxBet.Get(), false);
    } else if (amount == _maxBet) {
        ShowBetPart(BtnMinBet.Get(), false);
        ShowBetPart(ImgMaxBetted.Get(), true);
    }
}

void ThreeCardBetOtherManager::Confirm(int32_t amount) {
    // Activated directly, not through Show, which would bring the offer buttons back.
    GetGameObject()->SetActive(true);
    ShowBetPart(BtnMinBet.Get(), false);
    ShowBetPart(BtnMaxBet.Get(), false);
    // The other player's offer to accept takes the place of the own offer's mark, whose answer may
    // never come.
    ShowBetPart(ImgMinBetted.Get(), false);
    ShowBetPart(ImgMaxBetted.Get(), false);
    if (amount == _minBet) {
        ShowBetPart(BtnMinConfirm.Get(), true);
        ShowBetPart(BtnMaxConfirm.Get(), false);
    } else if (amount == _maxBet) {
        ShowBetPart(BtnMinConfirm.Get(), false);
        ShowBetPart(BtnMaxConfirm.Get(), true);
    }
}

void ThreeCardBetOtherManager::Hide() {
    // The parts keep their own active flags; the next Show finds the widget inactive and resets
    // all six.
    GetGameObject()->SetActive(false);
    _isInit = false;
}

std::string ThreeCardBetOtherManager::Describe() const {
    std::string out = "side bets " + AccountId;
    if (BetPartShown(BtnMinBet.Get())) out += " offer-min";
    if (BetPartShown(BtnMaxBet.Get())) out += " offer-max";
    if (BetPartShown(ImgMinBetted.Get())) out += " offered-min";
    if (BetPartShown(ImgMaxBetted.Get())) out += " offered-max";
    if (BetPartShown(BtnMinConfirm.Get())) out += " accept-min";
    if (BetPartShown(BtnMaxConfirm.Get())) out += " accept-max";
    return out;
}
