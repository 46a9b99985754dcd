#pragma once
// LuckyWheelSpinModel: one spin of the lucky wheel (the spin answer and a history row): the slots
// drawn on its three circles. CreatedTime is kept as the text sent ("yyyy-MM-ddTHH:mm:ss[.f]").

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct LuckyWheelSpinModel {
    std::string CreatedTime;
    int32_t CurrencyID = 0;
    int64_t SpinID = 0;
    int32_t PositionPrize = 0;
    int32_t PositionFree = 0;
    int32_t PositionCoin = 0;
    int32_t TurnBalance = 0;
    int64_t TotalPrizeValue = 0;
    int64_t TotalCoinValue = 0;
    int64_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(CreatedTime, CurrencyID, SpinID, PositionPrize, PositionFree, PositionCoin, TurnBalance,
                       TotalPrizeValue, TotalCoinValue, ResponseStatus)
};
