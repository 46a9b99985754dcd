#pragma once
// TopupTelcoResponse: the summary of a phone cash-out order; a negative ResponseStatus is a
// refusal.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TopupTelcoResponse {
    int32_t ResponseStatus = 0;
    std::string UserName;
    std::string TelcoName;
    int64_t Amount = 0;
    int64_t TotalMoney = 0;

    PORTAL_JSON_FIELDS(ResponseStatus, UserName, TelcoName, Amount, TotalMoney)
};
