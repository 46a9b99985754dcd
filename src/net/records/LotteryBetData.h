#pragma once
// The lottery bet: Lottery::Data is one bet line, both the request (every field but
// ResponseStatus is sent) and each accepted line of the answer LotteryBetData.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Lottery {

struct Data {
    int32_t CurrencyID = 0;
    int32_t LocationID = 0;
    int32_t BetType = 0;
    std::string BetData;
    int64_t BetValue = 0;
    int64_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(CurrencyID, LocationID, BetType, BetData, BetValue, ResponseStatus)
};

}  // namespace Lottery

struct LotteryBetData {
    int64_t Balance = 0;
    std::vector<Lottery::Data> Data;

    PORTAL_JSON_FIELDS(Balance, Data)
};
