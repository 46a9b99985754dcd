#pragma once
// VipVqmmResultModel: one spin of the VIP lucky wheel: prize slot (1..8), multiplier slot (1..5),
// the prize, the turns left; a negative Response is a refusal code.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct VipVqmmResultModel {
    int64_t SpinID = 0;
    int32_t PosIn = 0;
    int32_t PosOut = 0;
    int64_t TotalPrize = 0;
    int32_t SpinBalance = 0;
    int64_t Balance = 0;
    int64_t Response = 0;

    PORTAL_JSON_FIELDS(SpinID, PosIn, PosOut, TotalPrize, SpinBalance, Balance, Response)
};
