#pragma once
// DiroTrialPlay: a whole Predict game played on the device with play money, for trial mode. The
// table hands it every bet (Bet) and shows the record it returns as it shows a server step.
// Nothing of it reaches the server or the signed-in account.
//
// A game draws 1..48 without putting numbers back; each prediction is judged against the current
// number and paid at the rate the player saw, which is 97 % of the odds of the pool left. The
// balance always holds the prize at stake: the start takes the 100,000 stake, a won prediction
// replaces the credited prize by the new one, a lost one after the first takes it back. Halves
// banked stay in the balance (they were credited with the prize); finish pays only what the
// balance does not hold yet, the jackpot. The reply's SafeBet shows both.
//
// Refused without a change, with a reply that has no gates and Number 0: a prediction before a
// start, a draw from an empty pool, a bet type outside 0..4. A gate outside 1..11 is a lost
// prediction. A start needs no balance (the trial balance may go below 0).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/json/Decimal.h"
#include "slots/engine/predict/PredictRecords.h"

class DiroTrialPlay : public Platform::Component {
public:
    static constexpr int64_t StartBalance = 10'000'000;
    static constexpr int64_t StartJackpot = 2'000'000;
    static constexpr int64_t Stake = 100'000;
    static constexpr int32_t JackpotPoints = 200;
    static constexpr int32_t JackpotColors = 3;

    // The random source: the position to draw in the pool (never called with an empty pool).
    using Picker = std::function<size_t(const std::vector<int32_t>& pool)>;
    void SetPicker(Picker picker) { picker_ = std::move(picker); }

    // The table sets these when the player switches to trial mode.
    int64_t _jackpot = StartJackpot;
    int64_t _balance = StartBalance;

    // Plays one step (bet types as the hub's "Spin"; `location` is the gate for a prediction).
    Predict::GamePlayer Bet(int32_t betType, int32_t location);
    // A fresh game; the balance and the jackpot are kept, the banked amount is dropped unpaid.
    void InitNewGame();
    // Jackpot 2,000,000, balance 10,000,000, then a fresh game.
    void InitGame();
    // Draws the next number; none from an empty pool.
    std::optional<int32_t> GetNumber();
    // Judges a prediction at `location` for the number just drawn against the current one;
    // a won colour gate counts a colour.
    bool CheckWin(int32_t number, int32_t location);
    bool CheckJackPot() const { return _totalPoint >= JackpotPoints && _colorCount >= JackpotColors; }
    // The eleven gates with their rates for the pool after `number` left it (kept for the next win).
    std::vector<LocationInfo> GetValueBetgate(int32_t number);
    // 0.97 / (matching / remaining), the quotient rounded to 28 places first, the rate to 3 places
    // half to even; 0 when nothing matches.
    static Platform::Json::Decimal Rate(int32_t matching, int32_t remaining);

    // The state, for the table's tests and the scene dump.
    int32_t Step() const { return _step; }
    int32_t DumpCart() const { return _dumpCart; }
    int64_t Prize() const { return _currentPrize; }
    int64_t SafeBet() const { return _bankedSafe + _jackpotSafe; }
    int32_t CurrentNumber() const { return _currentNumber; }
    int32_t TotalPoint() const { return _totalPoint; }
    int32_t ColorCount() const { return _colorCount; }
    size_t PoolSize() const { return _lsnumber.size(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroTrialPlay"; }

protected:
    void Start() override { InitGame(); }

private:
    // The rate of gate `id` in the list the player saw; 0 when it is not there.
    Platform::Json::Decimal SeenRate(int32_t id) const;
    static std::string GateName(int32_t id);

    std::vector<int32_t> _lsRed, _lsYellow, _lsGreen, _lsnumber;
    int32_t _colorCount = 0;
    int32_t _totalPoint = 0;
    int64_t _bankedSafe = 0;   // halves banked: already in the balance
    int64_t _jackpotSafe = 0;  // the jackpot won: paid into the balance by finish
    int32_t _currentNumber = 0;
    int64_t _currentPrize = 0;
    int32_t _dumpCart = 5;
    int32_t _step = 0;
    int32_t _jackpotStatus = 0;
    bool _isgetjackpot = false;
    std::vector<LocationInfo> _currentlsLocation;
    int32_t _checkNumber = 0;  // colour of the last draw: 0 none, 1 red, 2 yellow, 3 green
    Picker picker_;
};
