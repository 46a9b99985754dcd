#pragma once
// CasinoBetGateElement<G>: one betting field of a Baccarat or Sedie table, on the gate's button. A
// tap sends "Bet" with the chosen chip; only the server's echo changes anything: the gate keeps
// one line per player (merged) for the round, the player's own stake and every player's stake as
// grouped texts (empty at 0), and three chip columns (the player's, and the others' spread over
// two). Clears, rebuilds after joining a running round and re-bets come through here too.
//
// G names the game: its gate, bet, bet-line and hub types (BaccaratGates, SedieGates). The
// member definitions are in CasinoBetGateElement.inc, built once by each game.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_a/CasinoGateStakes.h"
#include "tables/casino_a/ColChipCasinoManager.h"
#include "tables/framework/CasinoPlayerClearBet.h"

class CasinoPlayerManager;
template <class G>
class CasinoChipMoveManager;

template <class G>
class CasinoBetGateElement : public CasinoGateStakes<G> {
public:
    using EGate = typename G::EGate;
    using BetRecord = typename G::Bet;
    using BetLog = typename G::BetLog;
    using Stakes = CasinoGateStakes<G>;
    using Stakes::Gate;
    using Stakes::Init;

    Platform::Handle<Platform::Text> TxtMyBet, TxtTotalBet;
    Platform::Handle<ColChipCasinoManager> colMybet, colEnemyBet1, colEnemyBet2;

    void ResetToNewGame();
    // An echoed bet of one chip, flown from the bettor's seat at `playerPosition`.
    void UpdateBetGate(const BetRecord& betInfo, Platform::Vector3 playerPosition);
    void InitBetLogWhenEnterRoom(const BetLog& line);
    void SetChipEnemy(int64_t value);
    void ClearBet(const CasinoPlayerClearBet& clear);
    // An echoed bet of several chips (re-bets): stakes and texts, and a burst of `chips` chips.
    void MoveChipReBetToBetGate(const BetRecord& bet, CasinoPlayerManager* player, int32_t chips);
    // An echo of an amount that is not one chip (`chips` the burst): the burst, and the bettor's
    // column (the own one, else one of the others') set to the amount.
    void EchoOtherAmount(const BetRecord& bet, CasinoPlayerManager* player, int32_t chips, bool mine);
    // The reply of a re-bet line: one chip flown for a chip-value amount, else a burst into the
    // own column.
    void ReBetEcho(const BetRecord& bet, CasinoPlayerManager* player, bool chipValue, int32_t chips);
    // The gate's texts, its three columns and its chip anchor, handed to `flights` (the
    // manager's Build).
    void Lay(CasinoChipMoveManager<G>* flights);
    // The column that takes another player's chips: one of the two at random.
    ColChipCasinoManager* EnemyColumn() const;


    std::string Describe() const override;
    std::string TypeName() const override { return std::string(G::Game) + "BetGateElement"; }

protected:
    void FirstInit() override;

private:
    using Stakes::_isInit;
    using Stakes::_lsBetLog;
    using Stakes::_mybet;
    using Stakes::_totalBet;
    // Stakes and both texts for a bet of `amount` by `key`.
    void AddStake(const std::string& key, int64_t amount);
    void ShowTotals();

};
