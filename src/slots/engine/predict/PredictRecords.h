#pragma once
// Predict's wire records: every join and step travels as one Predict::GamePlayer holding the
// player's turn state (PredictAccountInfo), the step result (PredictSpinData) and the gates
// offered for the next bet (LocationInfo). Keys are read exactly, then ignoring letter case.
//
// The money amounts are 64-bit even where the server types them narrower (a run of wins at high
// rates passes 2^31); the wire text is the same. A gate's Rate keeps the digits and the scale the
// server sent ("1.900" stays "1.900").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "platform/json/Decimal.h"
#include "platform/json/Json.h"

// The eleven gates (LocationID) a prediction is placed on.
enum class EPredictGate : int32_t {
    Up = 1,
    Down = 2,
    Red = 3,
    Green = 4,
    Yellow = 5,
    RedUp = 6,
    GreenUp = 7,
    YellowUp = 8,
    RedDown = 9,
    GreenDown = 10,
    YellowDown = 11,
};
constexpr int32_t kPredictGateCount = 11;
constexpr bool IsPredictGate(int32_t id) { return id >= 1 && id <= kPredictGateCount; }

// The bet types of a "Spin" (and of the trial's Bet).
enum class EPredictBetType : int32_t { Start = 0, Gate = 1, Dump = 2, Half = 3, Finish = 4 };
constexpr bool IsPredictBetType(int32_t type) { return type >= 0 && type <= 4; }

// The numbers drawn run from 1 to 48; a number's colour is n mod 3: 1 red, 2 yellow, 0 green.
constexpr int32_t kPredictHighest = 48;
constexpr bool IsPredictNumber(int32_t n) { return n >= 1 && n <= kPredictHighest; }
enum class EPredictColor : int32_t { Green = 0, Red = 1, Yellow = 2 };
constexpr EPredictColor PredictColor(int32_t n) { return static_cast<EPredictColor>(((n % 3) + 3) % 3); }

// The turn state ("JoinGame") or the step's response status ("ResultSpin").
struct PredictAccountInfo {
    int32_t CurrentRoomID = 0;
    int64_t CurrentTurnID = 0;
    int32_t CurrentStep = 0;
    std::string NumberData;  // the numbers drawn so far, "12,3,40", oldest first
    int64_t BetValue = 0;    // the prize at stake
    int64_t SafeBet = 0;     // the banked amount
    int32_t DumpCart = 0;    // 0 to 5; dumping is allowed from 5
    int32_t BankHalf = 0;    // 1: taking half is allowed
    int32_t TotalPoints = 0;
    int32_t ColorCounts = 0;
    int64_t JackPotStatus = 0;
    int64_t ResponseStatus = 0;  // below 0: the step failed

    PORTAL_JSON_FIELDS(CurrentRoomID, CurrentTurnID, CurrentStep, NumberData, BetValue, SafeBet, DumpCart, BankHalf,
                       TotalPoints, ColorCounts, JackPotStatus, ResponseStatus)

    bool Failed() const { return ResponseStatus < 0; }
    // The failure code: the low 32 bits of the status.
    int32_t FailureCode() const { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ResponseStatus))); }
};

// The result of one step. JackPotStatus 1: this step won the jackpot (JackPotPrizeValue).
struct PredictSpinData : PredictAccountInfo {
    int32_t LocationID = 0;
    int32_t RoomID = 0;
    int64_t JackPotPrizeValue = 0;
    int64_t PrizeValue = 0;  // the prize at stake after the step; below 1 the turn is lost
    int32_t Number = 0;      // the number this step drew; 0 when none
    int32_t Step = 0;
    int32_t BetType = 0;

    PORTAL_JSON_DERIVED(PredictAccountInfo, LocationID, RoomID, JackPotPrizeValue, PrizeValue, Number, Step, BetType)
};

// One gate; Rate 0 closes it for the next bet.
struct LocationInfo {
    int32_t LocationID = 0;
    std::optional<std::string> LocationName;
    Platform::Json::Decimal Rate;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(LocationID, LocationName, Rate, PrizeValue)
};

namespace Predict {

struct GamePlayer {
    AccountModel Account;  // GoldBalance: the balance after the step
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    bool AutoSpin = false;
    int32_t TotalAutoSpin = 0;
    int32_t TotalLine = 0;
    int64_t BetValue = 0;  // the stake of the turn
    int32_t AutoRoomId = 0;
    std::optional<std::string> Lines;
    bool Turbo = false;
    int32_t RoomID = 0;
    std::optional<PredictAccountInfo> SlotInfo;
    std::vector<LocationInfo> Locations;  // empty: no turn running (join) or no gates (step)
    std::optional<PredictSpinData> SpinData;

    PORTAL_JSON_FIELDS(Account, PortalID, CurrencyID, AccountID, AutoSpin, TotalAutoSpin, TotalLine, BetValue,
                       AutoRoomId, Lines, Turbo, RoomID, SlotInfo, Locations, SpinData)
};

// The numbers of a NumberData text, in order: blank and non-numeric pieces are skipped, and so
// are numbers outside 1..48.
std::vector<int32_t> ParseNumbers(std::string_view numberData);

}  // namespace Predict
