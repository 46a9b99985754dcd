#pragma once
// CasinoChipMoveManager<G>: the chips that fly at a Baccarat or Sedie table: a bet's chip from the
// seat into a gate column (the column takes the amount when it lands), bursts of up to ten chips
// for re-bets and cleared bets, and the prize sequence of a round's result: losing gates
// collected to the dealer and winning gates paid by the dealer (at once; which gates, and in what
// order, is the game's rule G::Collected / G::PaidInto), payout lines flown to the winners' seats
// and every column emptied (1.2 s), then the seats' wins and balances (1.7 s). It decides
// nothing: gates, amounts and balances come from the pushed room. Flying chips come from a pool
// that only grows; every flight hides its chips when it ends.
//
// A burst whose room value has no chip face flies nothing (logged once) but keeps its timing.
// The member definitions are in CasinoChipMoveManager.inc, built once by each game.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_a/CasinoChipFlights.h"
#include "tables/casino_a/ColChipCasinoManager.h"

template <class G>
class CasinoChipMoveManager : public CasinoChipFlights {
public:
    using EGate = typename G::EGate;

    static constexpr int BurstChips = 10;
    static constexpr float BetSeconds = 0.4f;
    static constexpr float PrizeSeconds = 1;
    static constexpr float CollectPause = 1.2f;
    static constexpr float PayoutPause = 0.5f;

    // The gate anchors, one per G::Gates entry in that order, and the dealer's.
    std::vector<Platform::Handle<Platform::GameObject>> GateAnchors;
    std::vector<Platform::Handle<ColChipCasinoManager>> _lsMybet, _lsEnemyBet1, _lsEnemyBet2;

    void Init(const typename G::Room& roomInfo);
    void StartMovePrize(const typename G::Room& room);
    void MoveChipToBetGate(ColChipCasinoManager* colChip, Platform::Vector3 startPosition, int64_t betValue);
    Platform::Routine MoveChipReBetToBetGate(Platform::GameObject* gate, Platform::GameObject* player, int32_t chipNumber);
    Platform::Routine MoveChipToPlayer(EGate gate, Platform::GameObject* playerTarget, float duration);
    Platform::Routine MoveChipToOwner(Platform::GameObject* gate, float duration);
    Platform::Routine MoveChipFormOwnerToBetGate(Platform::GameObject* target, float duration);
    void GateRunToZero(EGate gate, float duration);
    void SetPrizeInBetGate(EGate gate, const std::vector<typename G::Prize>& prize);
    Platform::Routine MovePrizeResult() override;

    // The anchor of `gate`, none for a value without one.
    Platform::GameObject* Anchor(EGate gate) const;
    void SetAnchor(EGate gate, Platform::GameObject* anchor);
    // The gate's column in one of the three lists, none when the list has none for it.
    static ColChipCasinoManager* ColumnOf(const std::vector<Platform::Handle<ColChipCasinoManager>>& list, EGate gate);

    // The flights under `parent` ("ChipMoves"): the dealer's anchor and the hidden flying chip;
    // the gate anchors and columns are the gates' (CasinoBetGateManager<G>::Build).
    static CasinoChipMoveManager* Build(Platform::GameObject* parent);

    std::string TypeName() const override { return std::string(G::Game) + "ChipMoveManager"; }

private:
    Platform::Routine MoveChip(Platform::Image* chip, Platform::GameObject* target, float duration);
    Platform::Routine MoveChipToBetGateEffect(Platform::Handle<ColChipCasinoManager> column, Platform::Image* chip,
                                              int64_t betValue);
    Platform::Routine IeMoveChip(Platform::Handle<Platform::GameObject> from, Platform::Handle<Platform::GameObject> to,
                                 float duration, int32_t chipNum);
    Platform::Routine IeJumpChip(Platform::Image* chip, float duration);
    void Collect(EGate gate);
    void PayInto(EGate gate);

    std::optional<typename G::Session> _session;
    std::optional<typename G::Room> _room;
};
