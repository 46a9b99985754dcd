#pragma once
// GiftCodeResponse: one gift granted by a gift code.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct GiftCodeResponse {
    int32_t GiftTypeID = 0;
    int32_t GameID = 0;
    int32_t RoomID = 0;
    int32_t CurrencyID = 0;
    std::string Description;
    Platform::Json::DateTime CreatedTime;
    int32_t Value = 0;
    int32_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(GiftTypeID, GameID, RoomID, CurrencyID, Description, CreatedTime, Value, ResponseStatus)
};
