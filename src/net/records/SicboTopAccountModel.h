#pragma once
// SicboTopAccountModel: one page of Sicbo jackpot winners.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct SicboTopAccount {
    int64_t logID = 0;
    int64_t turnID = 0;
    int32_t jackpotID = 0;
    int64_t accountID = 0;
    std::string nickname;
    int64_t jackpotPrizeValue = 0;
    Platform::Json::DateTime createdTime;

    PORTAL_JSON_FIELDS(logID, turnID, jackpotID, accountID, nickname, jackpotPrizeValue, createdTime)
};

struct SicboTopAccountModel {
    std::vector<SicboTopAccount> list;
    int32_t totalCount = 0;

    PORTAL_JSON_FIELDS(list, totalCount)
};
