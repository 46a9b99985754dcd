/*
 * Plays the predict game locally for trial mode and answers each bet with the same kind of record
 * the table reads. Bet is the centre: it draws from a pool of unused numbers, updates prize and
 * balance, then quotes new gate rates for the pool that is left. Those rates are kept, since the
 * next gate bet is paid at the rate last shown. InitGame sets balance and jackpot, while
 * InitNewGame refills the pool for a turn; a start bet does not refill it.
 */
#include "slots/engine/predict/DiroTrialPlay.h"

#include <algorithm>

#include "core/VerrinLocalization.h"
#include "platform/engine/core/Random.h"

using Platform::Json::Decimal;

namespace {

// Both the win check and the rate count use this test, so a gate is priced by the same rule that
// decides it. A number equal to the current one is neither up nor down.
bool Matches(int32_t id, int32_t n, int32_t current) {
    const EPredictColor c = PredictColor(n);
    const bool up = n > current, down = n < current;
    switch (static_cast<EPredictGate>(id)) {
        case EPredictGate::Up: return up;
        case EPredictGate::Down: return down;
        case EPredictGate::Red: return c == EPredictColor::Red;
        case EPredictGate::Green: return c == EPredictColor::Green;
        case EPredictGate::Yellow: return c == EPredictColor::Yellow;
        case EPredictGate::RedUp: return c == EPredictColor::Red && up;
        case EPredictGate::GreenUp: return c == EPredictColor::Green && up;
        case EPredictGate::YellowUp: return c == EPredictColor::Yellow && up;
        case EPredictGate::RedDown: return c == EPredictColor::Red && down;
        case EPredictGate::GreenDown: return c == EPredictColor::Green && down;
        case EPredictGate::YellowDown: return c == EPredictColor::Yellow && down;
    }
    return false;
}

bool Remove(std::vector<int32_t>& list, int32_t n) {
    auto it = std::find(list.begin(), list.end(), n);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

void DiroTrialPlay::InitNewGame() {
    _lsRed.clear();
    _lsYellow.clear();
    _lsGreen.clear();
    _lsnumber.clear();
    for (int32_t n = 1; n <= kPredictHighest; ++n) {
        _lsnumber.push_back(n);
        switch (PredictColor(n)) {
            case EPredictColor::Red: _lsRed.push_back(n); break;
            case EPredictColor::Yellow: _lsYellow.push_back(n); break;
            case EPredictColor::Green: _lsGreen.push_back(n); break;
        }
    }
    // Only the turn's state is cleared here; balance and jackpot carry over to the next turn.
    _colorCount = _totalPoint = _step = _jackpotStatus = 0;
    _bankedSafe = _jackpotSafe = _currentPrize = 0;
    _currentNumber = 0;
    _isgetjackpot = false;
    _dumpCart = 5;
    _currentlsLocation.clear();
    _checkNumber = 0;
}

void DiroTrialPlay::InitGame() {
    _jackpot = StartJackpot;
    _balance = StartBalance;
    InitNewGame();
}

std::optional<int32_t> DiroTrialPlay::GetNumber() {
    _checkNumber = 0;
    if (_lsnumber.empty()) return std::nullopt;
    size_t at = picker_ ? picker_(_lsnumber) : static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(_lsnumber.size())));
    // Pulls an index past the end, which a supplied picker could return, back to the last number.
    if (at >= _lsnumber.size()) at = _lsnumber.size() - 1;
    const int32_t n = _lsnumber[at];
    _lsnumber.erase(_lsnumber.begin() + static_cast<std::ptrdiff_t>(at));
    // The colour lists mirror the pool, so the number must leave both. The list that held it gives
    // the colour code: 1 red, 2 yellow, 3 green.
    if (Remove(_lsRed, n)) _checkNumber = 1;
    else if (Remove(_lsYellow, n)) _checkNumber = 2;
    else if (Remove(_lsGreen, n)) _checkNumber = 3;
    _totalPoint += n;
    return n;
}

bool DiroTrialPlay::CheckWin(int32_t number, int32_t location) {
    // Compares with the number before this draw, so Bet must call this before it updates
    // _currentNumber.
    if (!IsPredictGate(location) || !Matches(location, number, _currentNumber)) return false;
    if (location >= static_cast<int32_t>(EPredictGate::Red)) ++_colorCount;
    return true;
}

Decimal DiroTrialPlay::Rate(int32_t matching, int32_t remaining) {
    if (matching < 1 || remaining < 1) return Decimal();
    static const Decimal share = *Decimal::Parse("0.97");
    const auto odds = Decimal::Divide(Decimal::FromInt64(matching), Decimal::FromInt64(remaining));
    if (!odds) return Decimal();
    const auto rate = Decimal::Divide(share, odds->Round(Decimal::kMaxScale));
    return rate ? rate->Round(3) : Decimal();
}

// Expects ids 1 to 11, as the colour index is not checked. Id 7, for example, takes colour[1],
// "ca178", followed by "ca175".
std::string DiroTrialPlay::GateName(int32_t id) {
    auto tr = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    static constexpr const char* colour[] = {"ca177", "ca178", "ca179"};  // red, green, yellow
    if (id == 1) return tr("ca175");
    if (id == 2) return tr("ca176");
    if (id <= 5) return tr(colour[id - 3]);
    if (id <= 8) return tr(colour[id - 6]) + " " + tr("ca175");
    return tr(colour[id - 9]) + " " + tr("ca176");
}

std::vector<LocationInfo> DiroTrialPlay::GetValueBetgate(int32_t number) {
    const int32_t remaining = static_cast<int32_t>(_lsnumber.size());
    std::vector<LocationInfo> gates;
    gates.reserve(kPredictGateCount);
    for (int32_t id = 1; id <= kPredictGateCount; ++id) {
        int32_t matching = 0;
        for (int32_t n : _lsnumber) matching += Matches(id, n, number) ? 1 : 0;
        LocationInfo gate;
        gate.LocationID = id;
        gate.LocationName = GateName(id);
        gate.Rate = Rate(matching, remaining);
        gates.push_back(std::move(gate));
    }
    // Saved for SeenRate: by the time the next gate bet is paid, its draw has already shrunk the
    // pool, and rates worked out then would differ from those shown.
    _currentlsLocation = gates;
    return gates;
}

Decimal DiroTrialPlay::SeenRate(int32_t id) const {
    for (const LocationInfo& gate : _currentlsLocation)
        if (gate.LocationID == id) return gate.Rate;
    return Decimal();
}

Predict::GamePlayer DiroTrialPlay::Bet(int32_t betType, int32_t location) {
    Predict::GamePlayer reply;
    PredictSpinData& spin = reply.SpinData.emplace();
    std::optional<int32_t> drawn;
    switch (static_cast<EPredictBetType>(betType)) {
        case EPredictBetType::Start:
            if ((drawn = GetNumber())) {
                _currentNumber = *drawn;
                _step = 1;
                _currentPrize = Stake;
                _balance -= Stake;
                _dumpCart = 5;
            }
            break;
        case EPredictBetType::Gate: {
            // Before a start there is no gate list to pay from: refused.
            if (_step < 1 || _currentlsLocation.empty() || !(drawn = GetNumber())) break;
            const bool won = CheckWin(*drawn, location);
            if (won) {
                _currentNumber = *drawn;
                // At step 1 the start has already taken the stake. From step 2 the old prize is in
                // the balance, so it comes out before the new one goes in: a prize of 1000 at rate
                // 1.94 becomes 1940, a net gain of 940.
                if (_step >= 2) _balance -= _currentPrize;
                const auto prize = Decimal::Multiply(SeenRate(location), Decimal::FromInt64(_currentPrize));
                _currentPrize = prize ? prize->Floor().value_or(0) : 0;
                _balance += _currentPrize;
            } else {
                if (_step != 1) _balance -= _currentPrize;
                _currentPrize = 0;
            }
            ++_step;
            // The first gate sets the count to 1 and each later one adds 1 up to 5; a dump puts it
            // back to 0.
            if (_step == 2) _dumpCart = 1;
            else if (_dumpCart <= 4) ++_dumpCart;
            if (won && CheckJackPot()) _jackpotStatus = 1;
            break;
        }
        case EPredictBetType::Dump:
            // A dump draws a new current number and adds it to the points, but leaves step and
            // prize alone.
            if ((drawn = GetNumber())) {
                _currentNumber = *drawn;
                _dumpCart = 0;
            }
            break;
        case EPredictBetType::Half: {
            // Integer division: a prize of 101 leaves 50 and banks 50. A later loss takes away
            // only _currentPrize, so the banked part is out of its reach.
            const int64_t half = _currentPrize / 2;
            _currentPrize = half;
            _bankedSafe += half;
            break;
        }
        case EPredictBetType::Finish:
            // The banked halves are in the balance already; only the jackpot is paid here.
            _balance += _jackpotSafe;
            break;
    }
    // Without a draw, as for half, finish or a refused bet, the reply has no new number or gates
    // and the saved rates stay valid.
    if (drawn) {
        spin.Number = *drawn;
        reply.Locations = GetValueBetgate(*drawn);
    }
    // _jackpotStatus stays 1 for the rest of the turn, so the flag is what stops later bets from
    // adding the jackpot again.
    if (_jackpotStatus == 1 && !_isgetjackpot) {
        _jackpotSafe += _jackpot;
        _isgetjackpot = true;
        spin.JackPotStatus = 1;
    }
    reply.Account.GoldBalance = _balance;
    reply.BetValue = Stake;
    spin.ColorCounts = _colorCount;
    spin.TotalPoints = _totalPoint;
    spin.Step = _step;
    spin.JackPotPrizeValue = _jackpot;
    spin.PrizeValue = _currentPrize;
    spin.SafeBet = SafeBet();
    spin.DumpCart = _dumpCart;
    return reply;
}

std::string DiroTrialPlay::Describe() const {
    return "balance=" + std::to_string(_balance) + " jackpot=" + std::to_string(_jackpot) + " step=" +
           std::to_string(_step) + " prize=" + std::to_string(_currentPrize) + " safe=" + std::to_string(SafeBet()) +
           " dump=" + std::to_string(_dumpCart) + " pool=" + std::to_string(_lsnumber.size());
}
