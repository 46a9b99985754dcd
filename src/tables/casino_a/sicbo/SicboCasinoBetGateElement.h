#pragma once
// SicboCasinoBetGateElement: one of the fifty betting fields of the Sicbo table, on the gate's
// button. A tap sends "Bet" with the chosen chip; only the server's echo changes anything: the
// gate keeps one line per player (merged) for the round, the player's own stake and every
// player's stake, and shows one chip: the largest of the room's chips not above the gate's total.
// Touching it during betting shows its limits and stakes in the table's info line.

#include <cstdint>
#include <string>
#include <vector>

#include "net/config/CasinoConfig.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_a/CasinoGateStakes.h"
#include "tables/casino_a/sicbo/SicboGates.h"
#include "tables/framework/CasinoPlayerClearBet.h"

class CasinoPlayerManager;
class SicboCasinoChipMoveManager;

class SicboCasinoBetGateElement : public CasinoGateStakes<SicboGates> {
public:
    using BetRecord = SicboBet;

    // The info line's format: the gate's limit, "ca225", its payout, "ca164", my stake / all stakes.
    // The line stands alone (no gate name before it): it opens with the limit, its parts apart.
    static constexpr const char* GateInfoFormat =
        "MAX: <color=yellow>{0}</color> - {1} <color=yellow>1:{2}</color> - {3} <color=yellow>{4}</color>/{5}";

    Platform::Handle<Platform::Image> ImgChip;
    Platform::Handle<Platform::GameObject> effectWin;
    // The gate's amounts: the local player's stake above its name, the table's total below.
    Platform::Handle<Platform::Text> TxtMyBet, TxtTotalBet;

    void ResetToNewGame();
    // An echoed bet of one chip, flown from the bettor's seat at `playerPosition`.
    void UpdateBetGate(const SicboBet& betInfo, Platform::Vector3 playerPosition);
    // An echoed bet of any other amount (re-bets): stakes, one chip flown from the seat, the chip
    // set for the amount.
    void MoveChipReBetToBetGate(const SicboBet& bet, CasinoPlayerManager* player);
    void InitBetLogWhenEnterRoom(const SicboBetLog& line);
    void ClearBet(const CasinoPlayerClearBet& clear);

    // The gate manager's hooks (one chip a gate: no burst, no column).
    void EchoOtherAmount(const SicboBet& bet, CasinoPlayerManager* player, int32_t chips, bool mine);
    void ReBetEcho(const SicboBet& bet, CasinoPlayerManager* player, bool chipValue, int32_t chips);
    // The gate's chip image and win highlight, handed to `flights` (the manager's Build).
    void Lay(SicboCasinoChipMoveManager* flights);

    void InitChipValue(int32_t moneyType, int64_t roomValue);
    void SetChip(int64_t betvalue);
    void DisableAllCoin();
    void ClearAllChip() { DisableAllCoin(); }
    void Addchip() { SetChip(_totalBet); }
    void RunToValue(float duration, int64_t value);
    void RunToZero();

    std::string GetGateInfo() const;
    void Touch();
    void UnTouch();

    const std::vector<int64_t>& ChipValues() const { return chipValues; }

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoBetGateElement"; }

private:
    // The info line after a stake changed: this gate's while a gate is touched, else my total.
    void RefreshInfo();
    // The amounts drawn on the gate as they stand (none for a gate without stakes).
    void ShowAmounts();

    std::vector<int64_t> chipValues;
    std::vector<CasinoConfig> _configs;
};
