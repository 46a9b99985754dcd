#pragma once
// TLMNTableEffects: the Tien Len table's effects the controller starts: dealing, rebuilding a
// running hand for a player just seated, the special-play banner, the play hint, the result and
// the played cards in the middle. This base shows nothing; the effects derive from it.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "tables/cards_shedding/tienlen/GameSession.h"

class TLMNTableEffects : public Platform::Component {
public:
    virtual void ChiaBai(const TienLenMienNam::Players& players) { (void)players; }
    virtual void FakeGamePlayed(const std::vector<TienLenMienNam::TienLenGameLoop::CurrTurnCard>& played,
                                int32_t cardsOut) {
        (void)played, (void)cardsOut;
    }
    virtual void ShowSpecialFight(const std::vector<TienLenMienNam::Card>& cards) { (void)cards; }
    virtual void CheckFightFaster(const std::vector<TienLenMienNam::Card>& cards) { (void)cards; }
    virtual void ShowResult(const TienLenMienNam::GameSession& session) { (void)session; }
    virtual void HideResult(float delay) { (void)delay; }
    // Every pooled card back and played card hidden.
    virtual void ClearTable() {}
    // Every played card that still shows its face turned face down (a round's end).
    virtual void FlipPlayedCards() {}

    std::string TypeName() const override { return "TLMNTableEffects"; }
};
