#pragma once
// PokerCardPlayer: the two hole cards of a Poker seat: the own cards face up, another player's as
// two small backs, their dimming, the best-hand marks at the showdown, the reveal and the return
// to the dealer after a fold.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "tables/cards_showdown/poker/Card.h"
#include "tables/cards_showdown/poker/PokerCard.h"

class PokerCardPlayer : public Platform::Component {
public:
    static constexpr float TurnSeconds = 0.3f;    // each half of the reveal's turn
    static constexpr float ReturnSeconds = 0.5f;  // a folded card's way back to the dealer

    Platform::Handle<PokerCard> PokerCard0, PokerCard1;
    Platform::Handle<Platform::GameObject> CardHide0, CardHide1;  // either may be absent

    // The seat's cards shown: the two backs of another player (`isOther`) or the two own cards
    // with their backs; borders hidden.
    void Init(bool isOther);
    void BlearCard(bool isBlear);
    // The own cards face up at once; with fewer than two cards or a hidden first one the backs stay.
    void ShowCard(const std::vector<Poker::Card>& cards);
    // Every card dimmed, then each card whose ordinal is in `bestCards` white with its border.
    void ShowCardResult(const std::vector<int32_t>& bestCards);
    // The reveal of `cards` (at least two, the first not hidden): both cards turn over in their
    // fan of 10 degrees to each side, 0.3 s a half turn.
    Platform::Routine FlipCards(std::vector<Poker::Card> cards);
    // The fold of another player at seat `pos`: the backs go back to the dealer, two flying cards.
    Platform::Routine RemoveCard(int32_t pos);

    // The cards under `parent`: two hole cards and, for another player's seat, two small backs.
    static PokerCardPlayer* Build(Platform::GameObject* parent, bool withBacks);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerCardPlayer"; }

private:
    void ShowBacks(bool shown);
};
