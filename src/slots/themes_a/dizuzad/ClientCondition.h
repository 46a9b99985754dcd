#pragma once
// Dizuzad::Model::ClientConditionConfig: the player's auto-spin stop conditions, and the test of
// them after a spin. Each kind counts by its first entry; every test that holds is one stop (two
// conditions holding at once stop twice). A test that cannot be made (no result, no balance to
// read) also stops: a series must not run on without its guard.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Dizuzad::Model {

enum class ECondition : int32_t {
    None = 0,
    OutOfMoney = 1,
    SpinCount = 2,
    BigWin = 3,
    WinJackpot = 4,
    BalanceGreaterOrEqualThan = 5,
    BalanceLessOrEqualThan = 6,
};

struct ClientConditionModel {
    ECondition Condition = ECondition::None;
    int64_t Value = 0;

    PORTAL_JSON_FIELDS(Condition, Value)
};

struct ClientConditionConfig {
    std::vector<ClientConditionModel> List;
    int32_t Lines = 0;
    int64_t BetValue = 0;

    PORTAL_JSON_FIELDS(List, Lines, BetValue)

    const ClientConditionModel* First(ECondition kind) const;
    // Removes the first condition of the kind; false when there is none.
    bool RemoveFirst(ECondition kind);
};

// What the stop test reads of one spin; a missing value could not be read.
struct SpinOutcome {
    const int64_t* resultBalance = nullptr;   // the result's own account balance
    const int64_t* shownBalance = nullptr;    // the screen's account balance
    const int64_t* prize = nullptr;           // the spin's prize
    std::vector<int32_t> prizeIds;            // PrizeID of each winning line
    int64_t betPerLine = 0;
};

// How many stops the conditions call for after one spin.
int StopCount(const ClientConditionConfig& config, const SpinOutcome& spin);

}  // namespace Dizuzad::Model
