#pragma once
// VipTradeGoldModel: the answer of trading VIP points for Zul; ResponseStatus 1 or more: done.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct VipTradeGoldModel {
    int64_t PointBalance = 0;
    int64_t MoxBalance = 0;
    int32_t VipPointMemberTypeID = 0;
    int32_t ResponseStatus = 0;
    int64_t MoxPoint = 0;

    PORTAL_JSON_FIELDS(PointBalance, MoxBalance, VipPointMemberTypeID, ResponseStatus, MoxPoint)
};
