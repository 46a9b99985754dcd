#pragma once
// BillingMethod: one MyCard billing method: its code (sent with the order) and its name.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct BillingMethod {
    std::string PaymentType;
    std::string PaymentTypeDesc;

    PORTAL_JSON_FIELDS(PaymentType, PaymentTypeDesc)
};
