#pragma once
// SicboGameHistoryModel: one page of the player's Sicbo games.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct SicboGameHistory {
    std::string bettingData;
    Platform::Json::DateTime createdTime;
    std::string diceData;
    int64_t gameSessionID = 0;
    int32_t jackpotID = 0;
    int64_t jackpotPrizeValue = 0;
    std::string prizeData;
    int64_t totalBetValue = 0;
    int64_t totalPrizeValue = 0;

    PORTAL_JSON_FIELDS(bettingData, createdTime, diceData, gameSessionID, jackpotID, jackpotPrizeValue, prizeData,
                       totalBetValue, totalPrizeValue)
};

struct SicboGameHistoryModel {
    std::vector<SicboGameHistory> list;
    int32_t totalCount = 0;

    PORTAL_JSON_FIELDS(list, totalCount)
};
