#pragma once
// SicboCasinoChipMoveManager: the chips that fly at the Sicbo table, one chip a flight whose face
// is the largest of the room's chips not above the amount (the room value's chip for smaller
// amounts): a bet's chip from the seat into its gate (the gate shows its total when it lands),
// re-bets and cleared bets, and the prize sequence of a round: losing gates with bets collected
// to the dealer and winning gates with bets paid by the dealer (at once), every payout line flown
// to its winner's seat and every gate emptied (2 s), then the seats' wins and balances (2.5 s).
// It decides nothing: gates, amounts and balances come from the pushed room. A gate that is
// hidden flies nothing but is still emptied or raised.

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
#include "tables/casino_a/sicbo/SicboGates.h"

class SicboCasinoBetGateElement;

class SicboCasinoChipMoveManager : public CasinoChipFlights {
public:
    static constexpr float BetSeconds = 0.4f;
    static constexpr float FlightSeconds = 0.5f;
    static constexpr float CollectPause = 2;
    static constexpr float PayoutPause = 0.5f;

    std::vector<Platform::Handle<SicboCasinoBetGateElement>> lsGateElement;

    void Init(const SicboRoom& roomInfo);
    void StartMovePrize(const SicboRoom& room);
    void MoveChipToBetGate(SicboCasinoBetGateElement* colChip, Platform::Vector3 startPosition, int64_t betValue);
    Platform::Routine MoveChipReBetToBetGate(SicboCasinoBetGateElement* colChipTarget, Platform::GameObject* gate,
                                             Platform::GameObject* player, int64_t amount);
    Platform::Routine MoveChipToPlayer(Sicbo::EGate gate, Platform::GameObject* PlayerTarget, int64_t amount, float duration);
    Platform::Routine MoveChipToOwner(Platform::GameObject* gate, int64_t amount, float duration);
    Platform::Routine MoveChipFormOwnerToBetGate(Platform::GameObject* target, int64_t value, float duration);
    void GateRunToZero(Sicbo::EGate gateRemove);
    void SetPrizeInBetGate(Sicbo::EGate gate, const std::vector<Sicbo::Prize>& prize);
    Platform::Routine MovePrizeResult() override;

    // The flight face for `chipvalue`: the last of the room's chip values not above it, else the
    // first; none when the configuration has no chip row for the room.
    std::optional<int64_t> SetChip(int64_t chipvalue) const;
    SicboCasinoBetGateElement* ElementOf(Sicbo::EGate gate) const;

    // The flights under `parent` ("ChipMoves"): the dealer's anchor and the hidden flying chip;
    // the gate elements are the gates' (SicboCasinoBetGateManager::Build).
    static SicboCasinoChipMoveManager* Build(Platform::GameObject* parent);

    std::string TypeName() const override { return "SicboCasinoChipMoveManager"; }

private:
    Platform::Routine MoveChipToBetGateEffect(Platform::Handle<SicboCasinoBetGateElement> element, Platform::Image* chip);
    Platform::Routine IeMoveChip(Platform::Handle<Platform::GameObject> parentFrom, Platform::Handle<Platform::GameObject> parentTo,
                                 float duration, int64_t chipvalue);
    static bool Shown(const SicboCasinoBetGateElement* element);

    std::optional<SicboSession> _session;
    std::optional<SicboRoom> _room;
};
