#pragma once
// HiLo::AccountModel: the player's running Hi-Lo turn as the hub pushes it ("resultHiLoAccountInfo");
// not the portal's account record. The rates stay exact decimals: pay texts are computed from them.

#include <cstdint>
#include <string>

#include "platform/json/Decimal.h"
#include "platform/json/Json.h"

namespace HiLo {

struct AccountModel {
    int64_t currentTurnId = 0;  // 0: no turn runs
    int32_t currentStep = 0;
    int32_t currentRoomId = 0;
    int32_t currentBetType = 0;
    int64_t currentBetValue = 0;
    std::string currentCardData;  // card ids separated by ","
    std::string currentAces;
    int32_t acesCount = 0;
    int32_t remainTime = 0;  // seconds
    Platform::Json::Decimal betRateUp;
    Platform::Json::Decimal betRateDown;
    int32_t responseStatus = 0;

    PORTAL_JSON_FIELDS(currentTurnId, currentStep, currentRoomId, currentBetType, currentBetValue, currentCardData,
                       currentAces, acesCount, remainTime, betRateUp, betRateDown, responseStatus)
};

}  // namespace HiLo
