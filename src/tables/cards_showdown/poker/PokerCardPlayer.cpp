/*
 * Shows a seat's two hole cards either as drawn cards or as small backs, and animates their reveal
 * and their return to the dealer. ShowCard and FlipCards both reset through Init and BlearCard,
 * then store the ordinals in the cards' Value. ShowCardResult compares against those values, so
 * one of the two has to run before it.
 */
#include "tables/cards_showdown/poker/PokerCardPlayer.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/poker/PokerManager.h"

namespace {
// The hole cards fan this many degrees to each side.
constexpr float Fan = 10;
// Turns both cards to `y`, keeping their fan, and ends when the second one does.
Platform::Tween TurnBoth(PokerCard* first, PokerCard* second, float y) {
    // The first card's tween runs unattended; both last equally long, so waiting for the second
    // covers both. The opposite signs of Fan keep the cards spread during the turn.
    if (first) Platform::Tweens::LocalRotate(first->GetTransform(), {0, y, Fan}, PokerCardPlayer::TurnSeconds);
    return second ? Platform::Tweens::LocalRotate(second->GetTransform(), {0, y, -Fan}, PokerCardPlayer::TurnSeconds)
                  : Platform::Tween{};
}
}  // namespace

void PokerCardPlayer::ShowBacks(bool shown) {
    for (auto* back : {CardHide0.Get(), CardHide1.Get()})
        if (back) back->SetActive(shown);
}

// Exactly one of the two pairs is visible afterwards. Dimming and Value are not reset here, which
// is why the callers that show faces clear the dimming themselves.
void PokerCardPlayer::Init(bool isOther) {
    GetGameObject()->SetActive(true);
    ShowBacks(isOther);
    for (auto* card : {PokerCard0.Get(), PokerCard1.Get()}) {
        if (!card) continue;
        card->SetBack();
        card->GetGameObject()->SetActive(!isOther);
        card->ShowBorder(false);
    }
}

void PokerCardPlayer::BlearCard(bool isBlear) {
    for (auto* card : {PokerCard0.Get(), PokerCard1.Get()})
        if (card) card->SetDimmed(isBlear);
}

void PokerCardPlayer::ShowCard(const std::vector<Poker::Card>& cards) {
    Init(false);
    BlearCard(false);
    // The reset above has already put both cards on their backs, so returning here leaves them
    // that way.
    if (cards.size() < 2 || cards[0].OrdinalValue == -1) return;
    PokerCard* both[] = {PokerCard0.Get(), PokerCard1.Get()};
    for (size_t i = 0; i < 2; ++i) {
        if (!both[i]) continue;
        both[i]->Value = cards[i].OrdinalValue;
        both[i]->SetFace(cards[i].OrdinalValue);
    }
}

// With hole cards 3 and 17 and best cards 17 and 20, the second card turns white and framed, the
// first stays dimmed, and 20 matches nothing here.
void PokerCardPlayer::ShowCardResult(const std::vector<int32_t>& bestCards) {
    BlearCard(true);
    for (int32_t ordinal : bestCards)
        for (auto* card : {PokerCard0.Get(), PokerCard1.Get()})
            if (card && ordinal == card->Value) {
                card->ShowBorder(true);
                card->SetDimmed(false);
            }
}

// Both cards turn half-way showing their backs, take their faces, and turn the rest of the way.
Platform::Routine PokerCardPlayer::FlipCards(std::vector<Poker::Card> cards) {
    Init(false);
    BlearCard(false);
    // The angle runs from -180 to -90, then to 0. At -90 the cards stand edge-on, so the change
    // from back to face there is not noticeable; the whole reveal takes 0.6 s.
    if (auto* c = PokerCard0.Get()) c->GetTransform()->SetLocalEulerAngles({0, -180, Fan});
    if (auto* c = PokerCard1.Get()) c->GetTransform()->SetLocalEulerAngles({0, -180, -Fan});
    co_await TurnBoth(PokerCard0.Get(), PokerCard1.Get(), -90);
    // The handles are resolved again after the wait, since a card may have been destroyed during
    // the turn.
    PokerCard* both[] = {PokerCard0.Get(), PokerCard1.Get()};
    for (size_t i = 0; i < 2 && i < cards.size(); ++i) {
        if (!both[i]) continue;
        both[i]->Value = cards[i].OrdinalValue;
        both[i]->SetFace(cards[i].OrdinalValue);
    }
    co_await TurnBoth(PokerCard0.Get(), PokerCard1.Get(), 0);
}

Platform::Routine PokerCardPlayer::RemoveCard(int32_t pos) {
    ShowBacks(false);
    auto table = PokerManager::Instance();
    if (!table.IsAlive()) co_return;
    // One flight is started on its own and the second awaited, so the two cards travel side by
    // side and the routine ends with the second. Awaiting both in turn would send them one after
    // the other.
    table->StartCoroutine(table->IeMoveCardToDealer(pos, ReturnSeconds));
    co_await table->IeMoveCardToDealer(pos, ReturnSeconds);
}

PokerCardPlayer* PokerCardPlayer::Build(Platform::GameObject* parent, bool withBacks) {
    auto* object = Platform::GameObject::Create("PlayerCard", parent);
    auto* cards = object->AddComponent<PokerCardPlayer>();
    cards->PokerCard0 = PokerCard::Build(object, "Card0");
    cards->PokerCard1 = PokerCard::Build(object, "Card1");
    // Without backs both handles stay empty and ShowBacks skips them. With backs they start hidden
    // until Init asks for them.
    if (withBacks) {
        // Another player's two cards face down: the card back of the common bundle.
        const auto back = Platform::Sprite::Make("card_back", {60, 84});
        cards->CardHide0 = Platform::GameObject::Create("CardHide0", object, false);
        cards->CardHide0->AddComponent<Platform::Image>()->SetSprite(back);
        cards->CardHide1 = Platform::GameObject::Create("CardHide1", object, false);
        cards->CardHide1->AddComponent<Platform::Image>()->SetSprite(back);
    }
    return cards;
}

std::string PokerCardPlayer::Describe() const {
    const bool backs = (CardHide0.Get() && CardHide0->ActiveSelf()) || (CardHide1.Get() && CardHide1->ActiveSelf());
    return backs ? "face down" : "hole cards";
}
