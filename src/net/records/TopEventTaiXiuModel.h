#pragma once
// TopEventTaiXiuModel: one line of the Tai Xiu event ranking.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TopEventTaiXiuModel {
    std::string Nickname;
    int64_t TotalBet = 0;
    int32_t ContinuousCount = 0;
    int32_t Rank = 0;
    int64_t GameSessionID = 0;
    std::string Reward;

    PORTAL_JSON_FIELDS(Nickname, TotalBet, ContinuousCount, Rank, GameSessionID, Reward)
};
