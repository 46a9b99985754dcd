#pragma once
// DiroHistoryModel: one page of a player's Predict steps in paged form. No request reads it (the
// history panel reads SlotHistoryModel rows); its step record lives in the Predict namespace, apart
// from the account transactions' HistoryModel.

#include <cstdint>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

namespace Predict {

struct HistoryModel {
    int64_t TurnID = 0;
    int32_t LocationID = 0;
    int32_t BetType = 0;
    int32_t Step = 0;
    int32_t Number = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedDate;

    PORTAL_JSON_FIELDS(TurnID, LocationID, BetType, Step, Number, PrizeValue, CreatedDate)
};

}  // namespace Predict

struct DiroHistoryModel {
    std::vector<Predict::HistoryModel> list;
    int32_t totalCount = 0;

    PORTAL_JSON_FIELDS(list, totalCount)
};
