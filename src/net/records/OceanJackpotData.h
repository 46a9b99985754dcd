#pragma once
// Ocean::Model::JackpotData: the jackpot of one Ocean room.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Ocean::Model {

struct JackpotData {
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(CurrencyID, RoomID, JackpotFund)
};

}  // namespace Ocean::Model
