/*
 * Runs the action bar: its buttons call the table or its hub, and its toggle sets the auto-accept
 * flag. Awake wires the toggle, while Init writes the stakes and wires the buttons with those same
 * amounts, so new stakes need a new Init. The three show methods go through ShowControls, which
 * sets every control afresh, and Hide ends auto-accept.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardButtonManager.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

namespace {
void ShowButtonPart(Platform::Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
}  // namespace

void ThreeCardButtonManager::Awake() {
    if (auto* toggle = TgConfirmBetOther.Get()) {
        // The listener goes through a handle, so a toggle event after the bar is gone does
        // nothing.
        Platform::Handle<ThreeCardButtonManager> self(this);
        toggle->OnValueChanged().AddListener(this, [self](bool isOn) {
            if (auto* s = self.Get()) s->OnTgConfirmChanged(isOn);
        });
    }
}

void ThreeCardButtonManager::OnTgConfirmChanged(bool isOn) {
    // The flag is set before the table is called, so code reached from ConfirmBetOthers already
    // reads it as on. Switching off ends with the flag and calls nothing on the table.
    IsConfirmBetOther = isOn;
    if (!isOn) return;
    if (auto table = ThreeCardManager::Instance(); table.IsAlive()) table->ConfirmBetOthers();
}

void ThreeCardButtonManager::Init(int32_t minBet, int32_t maxBet) {
    if (auto* t = TxtMinBet.Get()) t->SetText(Utils::NumberGroup(minBet));
    if (auto* t = TxtMaxBet.Get()) t->SetText(Utils::NumberGroup(maxBet));
    // Feeding the pot costs one minimum bet, so the chicken button carries that amount.
    if (auto* t = TxtFeedChicken.Get()) t->SetText(Utils::NumberGroup(minBet));
    Platform::Handle<ThreeCardButtonManager> self(this);
    // Builds a click handler with its amount copied in. One offer to everybody removes both
    // buttons, so a player cannot send the second stake until the bar is shown again. The bar's
    // handle is read after the table call, in case the bar has gone by then.
    auto betAll = [self](int32_t amount) {
        return [self, amount] {
            if (auto table = ThreeCardManager::Instance(); table.IsAlive()) table->BetOtherAll(amount);
            if (auto* s = self.Get()) {
                ShowButtonPart(s->BtnBetOtherMin.Get(), false);
                ShowButtonPart(s->BtnBetOtherMax.Get(), false);
            }
        };
    };
    Utils::ClickListener(BtnBetOtherMin.Get(), betAll(minBet));
    Utils::ClickListener(BtnBetOtherMax.Get(), betAll(maxBet));
    Utils::ClickListener(BtnFedChicken.Get(), [self] {
        if (auto table = ThreeCardManager::Instance(); table.IsAlive())
            if (auto* hub = table->Hub()) hub->FeedChicken();
        // One click per showing: the button returns with the next Show or ShowFeedChicken.
        if (auto* s = self.Get()) ShowButtonPart(s->BtnFedChicken.Get(), false);
    });
}

// All four controls are set on each call, which brings back buttons that a click had hidden. The
// bar itself is activated last, once its controls are right.
void ThreeCardButtonManager::ShowControls(bool chicken, bool sideBets) {
    ShowButtonPart(BtnFedChicken.Get(), chicken);
    ShowButtonPart(BtnBetOtherMin.Get(), sideBets);
    ShowButtonPart(BtnBetOtherMax.Get(), sideBets);
    ShowButtonPart(TgConfirmBetOther.Get(), sideBets);
    GetGameObject()->SetActive(true);
}

void ThreeCardButtonManager::Show() { ShowControls(true, true); }
void ThreeCardButtonManager::ShowNotChicken() { ShowControls(false, true); }
void ThreeCardButtonManager::ShowFeedChicken() { ShowControls(true, false); }

void ThreeCardButtonManager::Hide() {
    if (auto* toggle = TgConfirmBetOther.Get()) toggle->SetIsOn(false);
    // Cleared directly as well, so auto-accept ends even on a bar without a toggle.
    IsConfirmBetOther = false;
    GetGameObject()->SetActive(false);
}

std::string ThreeCardButtonManager::Describe() const {
    auto shown = [](const Platform::Component* c) { return c && c->GetGameObject()->ActiveSelf(); };
    std::string out = "action bar";
    if (shown(BtnFedChicken.Get())) out += " chicken";
    if (shown(BtnBetOtherMin.Get())) out += " all-min";
    if (shown(BtnBetOtherMax.Get())) out += " all-max";
    // The state shown is the flag that the toggle's listener keeps, not the toggle's own value.
    if (shown(TgConfirmBetOther.Get())) out += IsConfirmBetOther ? " auto-accept=on" : " auto-accept=off";
    return out;
}
