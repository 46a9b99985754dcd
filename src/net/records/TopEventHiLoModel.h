/*
 * Plain data record mapped to JSON through its field list; AccountID is text here, not an integer
 * as in TopEventChestModel, and PortalId differs in case from the PortalID there.
 */
#pragma once
// TopEventHiLoModel: one row of the Hi-Lo event ranking.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct TopEventHiLoModel {
    std::string AccountID;
    int32_t Position = 0;
    std::string Nickname;
    std::string CardWinData;
    std::string CardData;
    int64_t TurnID = 0;
    int64_t Rank = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime FinishedTime;
    int32_t PortalId = 0;

    PORTAL_JSON_FIELDS(AccountID, Position, Nickname, CardWinData, CardData, TurnID, Rank, PrizeValue, FinishedTime,
                       PortalId)
};
