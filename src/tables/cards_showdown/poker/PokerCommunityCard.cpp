/*
 * Lays out the board and deals it in animated steps. Awake records the resting places, which Init,
 * the flop and ShowRank later use to put cards back. FlipCommunityCards compares the incoming list
 * with each card's IsFlip and starts IeFlipFirst for a flop or IeFlipNext for a later card; both
 * send a card through FlyCard and turn it with TurnOver. IsFlip and Value are set before the first
 * wait, so a repeated update does not deal the same card again. Init clears them for the next
 * hand.
 */
#include "tables/cards_showdown/poker/PokerCommunityCard.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/poker/PokerManager.h"
#include "tables/framework/CardGameBackgroundManager.h"

void PokerCommunityCard::Awake() {
    _listPos.clear();
    // A missing card still gets an entry, so that an index into _listPos means the same card as in
    // ComCards.
    for (auto& card : ComCards) _listPos.push_back(card.Get() ? card->GetTransform()->LocalPosition() : Platform::Vector3{});
}

void PokerCommunityCard::Init() {
    for (size_t i = 0; i < ComCards.size(); ++i) {
        auto* card = At(i);
        if (!card) continue;
        card->GetGameObject()->SetActive(false);
        card->Value = -1;
        card->IsFlip = false;
        card->SetBack();
        if (i < _listPos.size()) card->GetTransform()->SetLocalPosition(_listPos[i]);
        card->ShowBorder(false);
        card->SetDimmed(false);
    }
}

void PokerCommunityCard::Reveal(size_t i, int32_t ordinal) {
    auto* card = At(i);
    if (!card) return;
    card->GetGameObject()->SetActive(true);
    card->SetFace(ordinal);
    card->Value = ordinal;
    card->IsFlip = true;
}

// Cards beyond the end of the list are not cleared, so a shorter board needs Init first. Entries
// beyond the board are dropped by Reveal.
void PokerCommunityCard::ShowComCards(const std::vector<Poker::Card>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) Reveal(i, cards[i].OrdinalValue);
}

// Four cards after a dealt flop show the first three at once and deal only index 3. Five cards on
// an empty board show three at once and deal the last two side by side. Fewer than three change
// nothing.
void PokerCommunityCard::FlipCommunityCards(const std::vector<Poker::Card>& cards) {
    if (cards.size() < 3) return;
    auto* first = At(0);
    if (cards.size() == 3 && first && !first->IsFlip) {
        StartCoroutine(IeFlipFirst(cards));
        return;
    }
    ShowComCards({cards.begin(), cards.begin() + 3});
    for (size_t i = 3; i < cards.size(); ++i)
        if (auto* card = At(i); card && !card->IsFlip) StartCoroutine(IeFlipNext(card, cards[i].OrdinalValue));
}

// Runs beside the flight. The background is looked up again after the pause because it may have
// gone in the meantime.
Platform::Routine PokerCommunityCard::ShowAni() {
    if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnSlpitCardPhare1();
    co_await Platform::WaitForSeconds(DealerPause);
    if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnSlpitCardPhare2();
}

Platform::Routine PokerCommunityCard::FlyCard(Platform::Vector3 pos) {
    StartCoroutine(ShowAni());
    auto table = PokerManager::Instance();
    auto* object = table.IsAlive() ? table->GetCardObj() : nullptr;
    if (object) {
        // The handle is checked after the flight, since the object may be destroyed while the
        // routine waits.
        Platform::Handle<Platform::GameObject> flying(object);
        object->SetActive(true);
        object->SetParent(GetGameObject(), false);
        auto* t = object->GetTransform();
        // Position, scale and rotation are set after the move to the new parent, so that they
        // count in the board's space and nothing remains from an earlier flight. The card grows
        // from a tenth to full size in 0.3 s and arrives after 0.5 s.
        t->SetLocalPosition(DeckPoint);
        t->SetLocalScale({0.1f, 0.1f, 1});
        t->SetLocalEulerAngles({});
        Platform::Tweens::Scale(t, Platform::Vector3{1, 1, 1}, FlyScaleSeconds);
        co_await Platform::Tweens::LocalMove(t, pos, FlySeconds);
        if (auto* o = flying.Get()) o->SetActive(false);
    }
    if (auto bg = CardGameBackgroundManager::Instance(); bg.IsAlive()) bg->OnIdle();
}

// Each half resolves the handle anew, so a card destroyed during the first half ends the turn
// quietly. The face is put on at -90 degrees, when the card is edge-on.
Platform::Routine PokerCommunityCard::TurnOver(Platform::Handle<PokerCard> card, int32_t ordinal) {
    if (auto* c = card.Get()) {
        c->GetGameObject()->SetActive(true);
        c->SetBack();
        c->GetTransform()->SetLocalEulerAngles({0, -180, 0});
        co_await Platform::Tweens::Rotate(c->GetTransform(), {0, -90, 0}, TurnSeconds);
    }
    if (auto* c = card.Get()) {
        c->SetFace(ordinal);
        co_await Platform::Tweens::Rotate(c->GetTransform(), {0, 0, 0}, TurnSeconds);
    }
}

Platform::Routine PokerCommunityCard::IeFlipFirst(std::vector<Poker::Card> cards) {
    // Dealt from the start, so that a second call in the meantime shows them instead.
    for (size_t i = 0; i < 3 && i < cards.size(); ++i)
        if (auto* card = At(i)) {
            card->IsFlip = true;
            card->Value = cards[i].OrdinalValue;
        }
    // The steps below read cards[2], so a shorter list stops here.
    if (cards.size() < 3) co_return;
    co_await Platform::WaitForSeconds(FlopDelay);
    const Platform::Vector3 first = _listPos.empty() ? Platform::Vector3{} : _listPos[0];
    // All three wait hidden on the first card's place, so that they can later spread from one
    // point. Only the third is turned over there.
    for (size_t i = 0; i < 3; ++i)
        if (auto* card = At(i)) {
            card->GetTransform()->SetLocalPosition(first);
            card->GetGameObject()->SetActive(false);
        }
    co_await FlyCard(first);
    const Platform::Handle<PokerCard> third = ComCards.size() > 2 ? ComCards[2] : Platform::Handle<PokerCard>{};
    co_await TurnOver(third, cards[2].OrdinalValue);
    co_await Platform::WaitForSeconds(FlopPause);
    for (size_t i = 0; i < 3; ++i)
        if (auto* card = At(i)) {
            card->GetGameObject()->SetActive(true);
            card->SetFace(cards[i].OrdinalValue);
            // The spread is not awaited: the routine ends after about 2.3 s (1 + 0.5 + 0.6 + 0.2),
            // while the cards glide on for another 0.7 s. With the places set in Build, the third
            // moves from x -160 to 0.
            if (i < _listPos.size()) Platform::Tweens::LocalMove(card->GetTransform(), _listPos[i], SpreadSeconds);
        }
}

Platform::Routine PokerCommunityCard::IeFlipNext(PokerCard* card, int32_t value) {
    // The bare pointer is used only before the first wait; after the flight the handle decides
    // whether the card still exists. The card stays hidden until TurnOver shows it, so the flying
    // card does not land on a visible one.
    Platform::Handle<PokerCard> handle(card);
    card->Value = value;
    card->IsFlip = true;
    card->GetGameObject()->SetActive(false);
    co_await FlyCard(card->GetTransform()->LocalPosition());
    co_await TurnOver(handle, value);
}

void PokerCommunityCard::ShowRank(const std::vector<int32_t>& comCardsBest) {
    for (size_t i = 0; i < ComCards.size(); ++i) {
        auto* card = At(i);
        if (!card) continue;
        card->SetDimmed(true);
        card->ShowBorder(false);
        // Cards return to their resting places before any is lifted, so a second call does not
        // start from raised cards.
        if (i < _listPos.size()) card->GetTransform()->SetLocalPosition(_listPos[i]);
    }
    for (int32_t ordinal : comCardsBest) {
        for (size_t i = 0; i < ComCards.size(); ++i) {
            auto* card = At(i);
            if (!card || card->Value != ordinal) continue;
            card->SetDimmed(false);
            // The lift is measured from the resting place and not from the current one: a card
            // resting at y 0 goes to 10, however often this runs.
            const float y = (i < _listPos.size() ? _listPos[i] : card->GetTransform()->LocalPosition()).y;
            Platform::Tweens::LocalMoveY(card->GetTransform(), y + RankLift, RankSeconds);
            card->ShowBorder(true);
            break;
        }
    }
}

std::vector<int32_t> PokerCommunityCard::Shown() const {
    std::vector<int32_t> out;
    // IsFlip is set as soon as dealing begins, so visibility is tested as well; a river card still
    // in flight is left out.
    for (size_t i = 0; i < ComCards.size(); ++i)
        if (auto* card = At(i); card && card->GetGameObject()->ActiveSelf() && card->IsFlip) out.push_back(card->Value);
    return out;
}

PokerCommunityCard* PokerCommunityCard::Build(Platform::GameObject* parent) {
    // Created inactive and switched on last, because Awake has to find the five cards already
    // placed when it records their positions.
    auto* object = Platform::GameObject::Create("CommunityCards", parent, false);
    auto* board = object->AddComponent<PokerCommunityCard>();
    for (int i = 0; i < 5; ++i) {
        auto* card = PokerCard::Build(object, "ComCard" + std::to_string(i));
        // Places run from -160 to 160 in steps of 80, which centres the third card on 0.
        card->GetTransform()->SetLocalPosition({-160.f + 80.f * i, 0, 0});
        card->GetGameObject()->SetActive(false);
        board->ComCards.emplace_back(card);
    }
    object->SetActive(true);
    return board;
}

std::string PokerCommunityCard::Describe() const {
    std::string out;
    for (int32_t v : Shown()) out += (out.empty() ? "" : ",") + std::to_string(v);
    return "board " + (out.empty() ? std::string("empty") : out);
}
