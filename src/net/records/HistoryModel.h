#pragma once
// HistoryModel: one transaction of the player's account history (type 1 with a negative amount
// is a card purchase, whose OrderID keys its card details; 4 a transfer).

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct HistoryModel {
    int64_t TransID = 0;
    Platform::Json::DateTime CreatedTime;
    std::string ServiceName;
    int32_t Amount = 0;
    std::string Description;
    int64_t Balance = 0;
    int32_t Type = 0;
    int64_t OrderID = 0;

    PORTAL_JSON_FIELDS(TransID, CreatedTime, ServiceName, Amount, Description, Balance, Type, OrderID)
};
