#pragma once
// PokerCommunityCard: the five board cards of the Poker table: cleared, shown at once on a rebuild,
// dealt as the flop, turn and river arrive (a card once dealt is never dealt again), and the
// best hand's board cards marked at the showdown.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "tables/cards_showdown/poker/Card.h"
#include "tables/cards_showdown/poker/PokerCard.h"

class PokerCommunityCard : public Platform::Component {
public:
    static constexpr float RankLift = 10;  // how far a marked card moves up
    static constexpr float RankSeconds = 0.2f, FlopDelay = 1, TurnSeconds = 0.3f, FlopPause = 0.2f;
    static constexpr float SpreadSeconds = 0.7f, FlyScaleSeconds = 0.3f, FlySeconds = 0.5f, DealerPause = 0.2f;
    static constexpr Platform::Vector3 DeckPoint{17, 161, 0};  // where a flying card leaves the dealer

    std::vector<Platform::Handle<PokerCard>> ComCards;  // in board order

    void Init();
    void ShowComCards(const std::vector<Poker::Card>& cards);
    // Deals what is new on the board: three cards on an empty board as the flop, else the first
    // three at once and each later card not yet dealt on its own (side by side). A card is dealt
    // once, from the moment its routine starts.
    void FlipCommunityCards(const std::vector<Poker::Card>& cards);
    // Every card dimmed, then the first card of each ordinal white, lifted and framed.
    void ShowRank(const std::vector<int32_t>& comCardsBest);

    // The flop: one flying card to the first place, the third card turns over, then the three
    // spread to their places.
    Platform::Routine IeFlipFirst(std::vector<Poker::Card> cards);
    // One card of the turn or river: a flying card to its place, then it turns over.
    Platform::Routine IeFlipNext(PokerCard* card, int32_t value);
    // A card flies from the dealer to `pos` (in the board's space).
    Platform::Routine FlyCard(Platform::Vector3 pos);

    // The ordinals face up on the board, in order.
    std::vector<int32_t> Shown() const;
    const std::vector<Platform::Vector3>& Positions() const { return _listPos; }

    // The board under `parent`: five cards side by side.
    static PokerCommunityCard* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerCommunityCard"; }

protected:
    void Awake() override;

private:
    PokerCard* At(size_t i) const { return i < ComCards.size() ? ComCards[i].Get() : nullptr; }
    void Reveal(size_t i, int32_t ordinal);
    Platform::Routine ShowAni();
    // The card turned half-way with its back shown, then with the face of `ordinal` the rest.
    static Platform::Routine TurnOver(Platform::Handle<PokerCard> card, int32_t ordinal);

    std::vector<Platform::Vector3> _listPos;
};
