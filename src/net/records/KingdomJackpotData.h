#pragma once
// RoruDozadodOvo::Model::JackpotData: the jackpot of one Gold Kingdom room.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace RoruDozadodOvo::Model {

struct JackpotData {
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(CurrencyID, RoomID, JackpotFund)
};

}  // namespace RoruDozadodOvo::Model
