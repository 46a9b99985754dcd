#pragma once
// BankInfo: one bank offered for a bank top-up; BankCode goes with the order.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct BankInfo {
    int32_t BankID = 0;
    std::string BankCode;
    std::string BankName;

    PORTAL_JSON_FIELDS(BankID, BankCode, BankName)
};
