#pragma once
// CheckSMSPlusModel: one service of the SMS Plus state; the account is registered when the list
// holds ServiceID 1.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct CheckSMSPlusModel {
    int32_t ServiceID = 0;
    int64_t MinAmount = 0;
    std::string ServiceName;
    int64_t Fee = 0;
    bool RegisterStatus = false;

    PORTAL_JSON_FIELDS(ServiceID, MinAmount, ServiceName, Fee, RegisterStatus)
};
