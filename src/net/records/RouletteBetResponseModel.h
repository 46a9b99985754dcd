#pragma once
// RouletteBetResponseModel: the answer of a Roulette bet sent over REST.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/RoulettePrizeModel.h"
#include "platform/json/Json.h"

struct RouletteBetResponseModel {
    std::vector<RoulettePrizeModel> lst;
    int64_t spinID = 0;
    int32_t slotID = 0;
    int64_t totalBetValue = 0;
    int64_t totalPrizeValue = 0;
    int64_t balance = 0;
    int32_t responseStatus = 0;

    PORTAL_JSON_FIELDS(lst, spinID, slotID, totalBetValue, totalPrizeValue, balance, responseStatus)
};
