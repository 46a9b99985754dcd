/*
 * Draws one seat's hand in the slots of TlmnCards and sends plays to the middle of the table.
 * Slots are found by their Value, so the methods that show the own hand must have filled it before
 * FightCard or AllowChanNgay can find a card. Both play methods draw one landing point, dim the
 * earlier plays, then take pooled cards and add them to the table's CardsInTurn. Pictures, pool
 * and selection are fetched from the parent table on each call.
 */
#include "tables/cards_shedding/common/TLMNCardManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_shedding/common/ISheddingTable.h"
#include "tables/cards_shedding/common/TLMNCardColors.h"
#include "tables/cards_shedding/common/TLMNCardFight.h"

using Shedding::Card;

namespace {
constexpr const char* kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
constexpr const char* kSuits[] = {"S", "C", "D", "H"};  // BICH, TEP, RO, CO

struct OtherStart {
    Platform::Vector3 position;
    float tilt;
};
// Where another seat's played cards start, by seat index.
const OtherStart* OtherSeatStart(int pos) {
    // Seats 1 to 3 read entries 0 to 2. Another index gives null, and OtherPlayerFight then sets
    // neither start position nor tilt.
    static const OtherStart starts[] = {{{348, -33, 0}, -10}, {{286, 132, 0}, -10}, {{-350, 96, 0}, 10}};
    return pos >= 1 && pos <= 3 ? &starts[pos - 1] : nullptr;
}
}  // namespace

std::string TLMNCardManager::CardName(int32_t ordinal) {
    if (ordinal < 0 || ordinal > 51) return "?";
    // Numbers run rank by rank with four suits each: 50 / 4 = 12 gives "2" and 50 % 4 = 2 gives
    // "D", so 50 is "2D".
    return std::string(kRanks[ordinal / 4]) + kSuits[ordinal % 4];
}

std::string TLMNCardManager::NameOfSprite(const std::string& sprite) {
    if (sprite == "card_back") return "##";
    // Searching back from position 0 tests the prefix only; a name without it comes back
    // unchanged.
    return sprite.rfind("card_", 0) == 0 ? sprite.substr(5) : sprite;
}

ISheddingTable* TLMNCardManager::Table() const { return GetGameObject()->GetComponentInParent<ISheddingTable>(); }

void TLMNCardManager::InitCard() {
    for (auto& slot : TlmnCards)
        if (auto* s = slot.Get()) {
            s->GetGameObject()->SetActive(false);
            // -1 equals no card number, so a hidden slot is not found by the searches on Value.
            s->Value = -1;
        }
}

void TLMNCardManager::SetInteractable(bool on) {
    for (auto& slot : TlmnCards)
        if (auto* s = slot.Get(); s && s->BtnCard.Get()) s->BtnCard->SetInteractable(on);
}

void TLMNCardManager::ShowMyPlayerCards(const std::vector<Card>& cards) {
    InitCard();
    SetInteractable(true);
    auto* table = Table();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* s = Slot(i);
        // A hand longer than the row is cut off here, and an empty slot handle also ends the
        // filling.
        if (!s) break;
        s->GetGameObject()->SetActive(true);
        s->Value = cards[i].OrdinalValue;
        if (auto* image = s->Image.Get()) {
            if (table) image->SetSprite(table->CardFace(s->Value));
            image->SetColor(TLMNCardColors::White());
        }
    }
}

void TLMNCardManager::ShowMyPlayerCardHide() {
    auto* table = Table();
    // Turns on the whole row, whatever the size of the hand, and forgets the values so that no
    // slot can be matched to a card.
    for (auto& slot : TlmnCards)
        if (auto* s = slot.Get()) {
            s->GetGameObject()->SetActive(true);
            s->Value = -1;
            if (auto* image = s->Image.Get(); image && table) image->SetSprite(table->CardBack());
        }
}

// The hand is taken by value because the routine runs on after the caller's list may be gone.
Platform::Routine TLMNCardManager::SortingCard(std::vector<Card> cards) {
    SetInteractable(true);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* s = Slot(i);
        if (!s) break;
        s->GetGameObject()->SetActive(true);
        s->Value = cards[i].OrdinalValue;
        if (auto* image = s->Image.Get()) image->SetColor(TLMNCardColors::White());
        // Started without waiting for it, so the flips overlap. Each lasts 0.3 s and the next
        // starts about 0.01 s later: with 13 cards the loop ends after about 0.13 s, while the
        // last card turns until about 0.42 s. The sort button therefore comes on before the flips
        // are over.
        StartCoroutine(IeMoveToNReverse(s->Value, static_cast<int>(i)));
        co_await Platform::WaitForSeconds(RevealGap);
    }
    if (auto* table = Table()) Utils::EnableWithSprite(table->SortButton());
}

Platform::Routine TLMNCardManager::IeMoveToNReverse(int32_t value, int pos) {
    auto* s = Slot(static_cast<size_t>(pos));
    auto* table = Table();
    if (!s || !s->Image.Get() || !table) co_return;
    // Held as a handle because the picture may be destroyed during the turn; it is checked again
    // before the face is set.
    Platform::Handle<Platform::Image> image(s->Image.Get());
    image->SetSprite(table->CardBack());
    Platform::Transform* t = image->GetTransform();
    const Platform::Vector3 angles = t->LocalEulerAngles();
    co_await Platform::Tweens::LocalRotate(t, {angles.x, 90, angles.z}, RevealHalfSeconds);
    if (!image.Get()) co_return;
    // The table is looked up afresh after the wait rather than through the earlier pointer.
    if (auto* now = Table()) image->SetSprite(now->CardFace(value));
    co_await Platform::Tweens::LocalRotate(t, {angles.x, 0, angles.z}, RevealHalfSeconds);
}

void TLMNCardManager::CancelSelectedCard() {
    for (auto& slot : TlmnCards)
        if (auto* s = slot.Get()) {
            Platform::Transform* t = s->GetTransform();
            const Platform::Vector3 p = t->LocalPosition();
            // Only y carries the raise, so x and z keep the slot's place in the row. The table's
            // selection list is not changed here.
            t->SetLocalPosition({p.x, 0, p.z});
            s->Init();
        }
}

void TLMNCardManager::AllowChanNgay(const std::vector<Card>& cards) {
    auto* table = Table();
    if (!table) return;
    // Emptied first because OnClickCard appends each card. That call is a toggle, so the slots
    // must be lowered beforehand: a slot already raised would go down instead of being selected.
    table->SelectedCards().clear();
    for (const Card& card : cards) {
        auto at = std::find_if(TlmnCards.begin(), TlmnCards.end(), [&](const auto& slot) {
            return slot.Get() && slot->Value == card.OrdinalValue;
        });
        if (at != TlmnCards.end()) (*at)->OnClickCard();
    }
}

void TLMNCardManager::DimTurn(ISheddingTable& table) {
    // Runs before the new cards join CardsInTurn, so only earlier plays turn grey. Cards already
    // face down are skipped.
    for (auto& played : table.CardsInTurn())
        if (auto* c = played.Get(); c && c->IsFlip && c->Image.Get()) c->Image->SetColor(TLMNCardColors::Dimmed());
}

TLMNCardFight* TLMNCardManager::TakePlayed(ISheddingTable& table, int32_t ordinal) {
    TLMNCardFight* card = table.GetCardFight();
    if (!card) return nullptr;
    card->GetGameObject()->SetActive(true);
    card->GetGameObject()->SetParent(table.CardPlayedPanel(), true);
    card->ShowFace(table.CardFace(ordinal));
    return card;
}

void TLMNCardManager::FightCard(const std::vector<int32_t>& cards, int /*pos*/) {
    auto* table = Table();
    if (!table) return;
    // Drawn once per play so that its cards stay together: with landing.x = 100 the first three
    // land at x 100, 124 and 148.
    const Platform::Vector2 landing = table->RandPosition();
    DimTurn(*table);
    for (size_t i = 0; i < cards.size(); ++i) {
        auto slot = std::find_if(TlmnCards.begin(), TlmnCards.end(),
                                 [&](const auto& s) { return s.Get() && s->Value == cards[i]; });
        if (slot == TlmnCards.end()) continue;  // not in the hand: its place stays empty
        TLMNCardFight* card = TakePlayed(*table, cards[i]);
        if (!card) return;
        Platform::Transform* t = card->GetTransform();
        // The glide begins where the card lay in the hand. This is set after TakePlayed has moved
        // the card under the played-card panel.
        t->SetPosition((*slot)->GetTransform()->Position());
        t->SetLocalScale({1, 1, 1});
        t->SetLocalEulerAngles({0, 0, 10});
        Platform::Tweens::LocalMove(t, {landing.x + PlaySpacing * static_cast<float>(i), landing.y, 0}, GlideSeconds);
        Platform::Tweens::Scale(t, PlayedScale, GlideSeconds);
        table->CardsInTurn().emplace_back(card);
    }
}

void TLMNCardManager::OtherPlayerFight(const std::vector<int32_t>& cards, int pos) {
    auto* table = Table();
    if (!table) return;
    const Platform::Vector2 landing = table->RandPosition();
    DimTurn(*table);
    const OtherStart* start = OtherSeatStart(pos);
    for (size_t i = 0; i < cards.size(); ++i) {
        // No slot is searched, unlike in FightCard: each number gets a card whether or not this
        // view shows it.
        TLMNCardFight* card = TakePlayed(*table, cards[i]);
        if (!card) return;
        Platform::Transform* t = card->GetTransform();
        t->SetLocalScale({PlayedScale, PlayedScale, 1});
        table->CardsInTurn().emplace_back(card);
        if (start) {
            t->SetLocalPosition(start->position);
            t->SetLocalEulerAngles({0, 0, start->tilt});
        }
        Platform::Tweens::LocalMove(t, {landing.x + PlaySpacing * static_cast<float>(i), landing.y, 0}, GlideSeconds);
    }
}

void TLMNCardManager::ShowOtherPlayerCards(const std::vector<Card>& cards, const std::vector<int32_t>& baithoi, int pos) {
    InitCard();
    SetInteractable(false);
    auto* table = Table();
    // Guards the subtraction: size() - 1 on an empty row would wrap to a huge number. With 0,
    // Slot(0) returns null and nothing is drawn.
    const size_t last = TlmnCards.empty() ? 0 : TlmnCards.size() - 1;
    for (size_t i = 0; i < cards.size() && i <= last; ++i) {
        // Seat 3 fills from the left, the other seats from the right end: in a row of 10, card 0
        // goes to slot 9 and card 1 to slot 8.
        auto* s = Slot(pos == 3 ? i : last - i);
        if (!s) continue;
        s->GetGameObject()->SetActive(true);
        // The number is not stored in the slot, whose Value stays -1 from InitCard, so these cards
        // cannot be found for a play or a selection.
        const int32_t ordinal = cards[i].OrdinalValue;
        const bool penalty = std::find(baithoi.begin(), baithoi.end(), ordinal) != baithoi.end();
        if (auto* image = s->Image.Get()) {
            if (table) image->SetSprite(table->CardFace(ordinal));
            image->SetColor(penalty ? TLMNCardColors::White() : TLMNCardColors::Grey());
        }
    }
}

std::string TLMNCardManager::Describe() const {
    std::string out;
    for (const auto& slot : TlmnCards) {
        const auto* s = slot.Get();
        if (!s || !s->GetGameObject()->ActiveSelf()) continue;
        const auto* image = s->Image.Get();
        std::string name = image && image->GetSprite() ? NameOfSprite(image->SpriteName()) : "?";
        // The tint is the only trace of which cards were penalties, so the brackets are derived
        // from it.
        if (image && image->GetColor() == TLMNCardColors::Grey()) name = "(" + name + ")";
        if (s->IsClick) name += "^";
        out += (out.empty() ? "" : " ") + name;
    }
    return out.empty() ? "no cards" : out;
}
