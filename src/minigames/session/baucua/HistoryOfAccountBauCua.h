#pragma once
// HistoryOfAccountBauCua: one session of the player's Bau Cua history (REST). `BetData` holds
// the stakes as "gate,stake,prize" entries separated by ";"; the time comes formatted.

#include <cstdint>
#include <string>

#include "minigames/session/baucua/ResultDataBauCua.h"
#include "platform/json/Json.h"

struct HistoryOfAccountBauCua {
    int64_t ID = 0;
    int64_t GameSessionID = 0;
    int32_t RoomID = 0;
    std::string BetData;
    ResultDataBauCua ResultData;
    int64_t TotalBetValue = 0;
    int64_t PrizeValue = 0;
    int32_t BetType = 0;
    int64_t AccountID = 0;
    std::string Nickname;
    std::string StartTimeFormat;

    PORTAL_JSON_FIELDS(ID, GameSessionID, RoomID, BetData, ResultData, TotalBetValue, PrizeValue, BetType, AccountID, Nickname,
                       StartTimeFormat)
};
