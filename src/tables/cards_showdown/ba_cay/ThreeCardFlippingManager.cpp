/*
 * Fills and closes the panel with the player's own three cards. Init places the faces and starts
 * the countdown; the flip button passes the call to the table's hub and then hides the panel. Both
 * the faces and the hub are reached through the ThreeCardManager instance, so without a live table
 * the cards get no sprite and the button just closes the panel.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardFlippingManager.h"

#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/ba_cay/ThreeCardHub.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

void ThreeCardFlippingManager::Awake() { LayoutKit::Bind(this, BtnFlip, &ThreeCardFlippingManager::FlipCard); }

void ThreeCardFlippingManager::Init(const std::vector<BaCay::Card>& cards, int32_t timer) {
    if (cards.size() < 3 || cards[0].OrdinalValue < 0) return;
    GetGameObject()->SetActive(true);
    auto table = ThreeCardManager::Instance();
    Platform::Image* images[3] = {Card1.Get(), Card2.Get(), Card3.Get()};
    for (size_t i = 0; i < 3; ++i) {
        if (!images[i]) continue;
        images[i]->GetTransform()->SetLocalPosition(CardPositions[i]);
        images[i]->SetSprite(table.IsAlive() ? table->CardFace(cards[i].OrdinalValue) : nullptr);
    }
    // A countdown still running would write its own seconds into the same text, so it is stopped
    // before the new one starts.
    if (_coShowTimer) StopCoroutine(_coShowTimer);
    _coShowTimer = StartCoroutine(ShowTimer(timer));
}

Platform::Routine ThreeCardFlippingManager::ShowTimer(int32_t timer) {
    auto* text = TxtTimer.Get();
    if (text) text->SetText(std::string());
    // A timer of 3 writes 3s, 2s, 1s and 0s; a negative one leaves the text empty.
    for (int32_t left = timer; left >= 0; --left) {
        if ((text = TxtTimer.Get())) text->SetText(std::to_string(left) + "s");
        co_await Platform::WaitForSeconds(1);
    }
    _coShowTimer = {};
}

void ThreeCardFlippingManager::FlipCard() {
    if (auto table = ThreeCardManager::Instance(); table.IsAlive())
        if (auto* hub = table->Hub()) hub->FlipCard();
    Hide();
}

void ThreeCardFlippingManager::Hide() { GetGameObject()->SetActive(false); }

std::string ThreeCardFlippingManager::Describe() const {
    std::string out = "own cards";
    for (auto* image : {Card1.Get(), Card2.Get(), Card3.Get()})
        out += " " + (image && image->GetSprite() ? image->SpriteName() : std::string("-"));
    if (auto* t = TxtTimer.Get()) out += " " + t->GetText();
    return out;
}
