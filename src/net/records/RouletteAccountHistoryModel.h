#pragma once
// RouletteAccountHistoryModel: one page of the player's Roulette spins (isBigWin is a number).

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/RoulettePrizeModel.h"
#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct RouletteAccountHistory {
    std::string bettingData;
    std::vector<RoulettePrizeModel> locationList;
    std::string nickname;
    int64_t spinID = 0;
    int32_t slotID = 0;
    int64_t totalBetValue = 0;
    int64_t totalPrizeValue = 0;
    int64_t balance = 0;
    int32_t responseStatus = 0;
    Platform::Json::DateTime createdDate;
    int32_t isBigWin = 0;

    PORTAL_JSON_FIELDS(bettingData, locationList, nickname, spinID, slotID, totalBetValue, totalPrizeValue, balance,
                       responseStatus, createdDate, isBigWin)
};

struct RouletteAccountHistoryModel {
    std::vector<RouletteAccountHistory> list;
    int32_t totalCount = 0;

    PORTAL_JSON_FIELDS(list, totalCount)
};
