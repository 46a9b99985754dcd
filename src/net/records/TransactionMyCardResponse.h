#pragma once
// TransactionMyCardResponse: the answer of a MyCard order; a negative responseCode is a refusal,
// URLReturn the address where the payment continues.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TransactionMyCardResponse {
    int32_t responseCode = 0;
    std::string Description;
    int64_t amountTopup = 0;
    std::string URLReturn;
    int64_t OrderID = 0;

    PORTAL_JSON_FIELDS(responseCode, Description, amountTopup, URLReturn, OrderID)
};
