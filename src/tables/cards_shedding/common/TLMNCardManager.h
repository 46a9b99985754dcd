#pragma once
// TLMNCardManager: the hand view of one seat of a shedding table, a fixed row of card slots (13
// at the Tien Len table, 10 at the Sam Loc table: as many as the scene gives it). At the own seat
// it shows the live hand face up, reveals it with a flip after the deal and after a sort, and lets
// the player select cards; at the other seats it shows what is left in the hand at the end,
// penalty cards white and the rest grey. It also sends the plays to the
// middle of the table: the own play glides from the hand, another seat's from that seat's side.
// It keeps no game state: the selection, the card pictures and the played-card pool belong to the
// table (ISheddingTable) found among its parents.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "tables/cards_shedding/common/SheddingCard.h"
#include "tables/cards_shedding/common/TLMNMyCard.h"

class ISheddingTable;

class TLMNCardManager : public Platform::Component {
public:
    static constexpr float RevealGap = 0.01f, RevealHalfSeconds = 0.15f, GlideSeconds = 0.3f, PlayedScale = 0.8f;
    static constexpr float PlaySpacing = 24;

    std::vector<Platform::Handle<TLMNMyCard>> TlmnCards;  // the slots, left to right

    // "3S" ... "10H", "JC", "AD", "2H" for card numbers 0 to 51; "?" otherwise. The card picture of
    // a card is named "card_" and its name, the back "card_back".
    static std::string CardName(int32_t ordinal);
    static std::string SpriteNameOf(int32_t ordinal) { return "card_" + CardName(ordinal); }
    // The card name of a card picture's name ("card_2H" gives "2H", the back "##").
    static std::string NameOfSprite(const std::string& sprite);

    void InitCard();
    virtual void ShowMyPlayerCards(const std::vector<Shedding::Card>& cards);
    void ShowMyPlayerCardHide();
    // Reveals the hand in the given order, one slot every 0.01 s; the sort button is enabled at the end.
    Platform::Routine SortingCard(std::vector<Shedding::Card> cards);
    Platform::Routine IeMoveToNReverse(int32_t value, int pos);
    void CancelSelectedCard();
    void AllowChanNgay(const std::vector<Shedding::Card>& cards);
    void FightCard(const std::vector<int32_t>& cards, int pos);
    void OtherPlayerFight(const std::vector<int32_t>& cards, int pos);
    void ShowOtherPlayerCards(const std::vector<Shedding::Card>& cards, const std::vector<int32_t>& baithoi,
                              int pos);

    // The shown slots as card names, "^" after a raised card, grey cards in brackets.
    std::string Describe() const override;
    std::string TypeName() const override { return "TLMNCardManager"; }

private:
    ISheddingTable* Table() const;
    TLMNMyCard* Slot(size_t i) const { return i < TlmnCards.size() ? TlmnCards[i].Get() : nullptr; }
    void SetInteractable(bool on);
    void DimTurn(ISheddingTable& table);
    // A played card showing `ordinal` under the played-card panel; none without a pool.
    class TLMNCardFight* TakePlayed(ISheddingTable& table, int32_t ordinal);
};
