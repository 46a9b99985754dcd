#pragma once
// SetBetModel: the result of one Hi-Lo step ("resultHiLoSetBet").

#include <cstdint>
#include <string>

#include "platform/json/Decimal.h"
#include "platform/json/Json.h"

struct SetBetModel {
    int32_t responseStatus = 0;  // below 1: refused, the value is the message code
    int64_t balance = 0;
    Platform::Json::Decimal betRateDown;
    Platform::Json::Decimal betRateUp;
    int64_t betValue = 0;  // 0: no card is to be dealt
    int32_t cardId = 0;
    std::string cardData;
    int32_t isJackpot = 0;
    int64_t prizeValue = 0;  // 0: the guess was wrong; the jackpot won when isJackpot is 1
    int32_t step = 0;
    int32_t turnId = 0;

    PORTAL_JSON_FIELDS(responseStatus, balance, betRateDown, betRateUp, betValue, cardId, cardData, isJackpot,
                       prizeValue, step, turnId)
};
