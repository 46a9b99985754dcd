#pragma once
// SheddingTableEffects<G>: the timed effects of a shedding table: dealing (a hand of backs flying
// to each seat, the own hand spread and revealed), the rebuild of a running hand for a player
// just seated, the special-play banner, the play hint after another player's play, the result
// with its amounts and its removal 5 s later, and the played cards turned face down at a round's
// end. They draw on the controller's pools and scene parts (G::Manager, found among the parents);
// the game `G` gives the hand size, the deal's targets, the banners, the hint and the rebuild's
// settled rule.
//
// One pending result removal is kept: a new hand (HideResult(0), a hand's start, the table set-up)
// cancels it, so a hand dealt within 5 s of a result is not wiped when the old removal fires.
//
// The member definitions are in SheddingTableEffects.inc, instantiated by each game.

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"

template <class G>
class SheddingTableEffects : public Platform::Component {
public:
    using Card = typename G::Card;
    using Players = typename G::Players;
    using GameSession = typename G::GameSession;
    using CurrTurnCard = typename G::CurrTurnCard;

    static constexpr float DealStartDelay = 0.2f, DealGap = 0.05f, BackFlySeconds = 0.5f, BackScaleSeconds = 0.4f;
    static constexpr float OwnDealWait = 0.5f, OwnSpreadSeconds = 0.2f, OwnSpreadGap = 0.03f, OwnDealEnd = 0.4f;
    static constexpr float BannerDelay = 0.5f, HintDelay = 0.5f, ResultSeconds = 5;
    static constexpr int HandSize = G::HandSize;
    static constexpr float PlaySpacing = 24, PlayedScale = 0.8f, Tilt = 10;
    static constexpr const char* BannerState = "TlmnSpecialFightPlay";

    // Where dealt backs fly from, and to at seats 1 to 3, inside the dealing panel.
    static Platform::Vector3 DeckPosition() { return {0, 157, 0}; }
    static Platform::Vector3 SeatTarget(int pos) { return G::SeatTarget(pos); }
    static Platform::Vector3 OwnCardTarget(int j) { return G::OwnCardTarget(j); }

    virtual void ChiaBai(const Players& players);
    virtual void FakeGamePlayed(const std::vector<CurrTurnCard>& played, int32_t cardsOut);
    virtual void ShowSpecialFight(const std::vector<Card>& cards);
    virtual void CheckFightFaster(const std::vector<Card>& cards);
    virtual void ShowResult(const GameSession& session);
    // Ends the result display after `delay` seconds (at once for 0), replacing a pending removal.
    virtual void HideResult(float delay);
    // Every pooled card back, played card and the banner hidden; a pending result removal cancelled.
    virtual void ClearTable();
    // Every played card that still shows its face turned face down (a round's end).
    virtual void FlipPlayedCards();

    // The routines.
    Platform::Routine IeChiaBai(Players players);
    Platform::Routine IEChiaBai(int pos);
    Platform::Routine IEMoveNDestroy(Platform::Vector3 target);
    Platform::Routine IEMoveMyCard();
    Platform::Routine IeShowSpecialFight(std::vector<Card> cards);
    Platform::Routine IeCheckFightFaster(std::vector<Card> cards);

    bool IsResultHidePending() const { return _coHideResult.id != 0; }

protected:
    // The table controller among the parents.
    typename G::Manager* Table() const;

private:
    Platform::Routine IeHideResult(float delay);
    void EndResult();
    static void EndBanner(typename G::Manager& table);
    void CancelHide();
    bool CanRun() const { return GetGameObject()->ActiveInHierarchy(); }

    Platform::RoutineHandle _coHideResult{};
    // The banners still to show for the plays of the trick on the table; clearing it stops them.
    MessageContext banners_{"special-play banner"};
};
