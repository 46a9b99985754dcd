#pragma once
// ConditionConfig: the gold balance and VIP points an account needs for cash-out, the VIP tab, the
// safe and the agency list (checked after sign-in).

#include <cstdint>

#include "platform/json/Json.h"

struct ConditionConfig {
    int64_t GoldBalance = 0;
    int64_t VipPoint = 0;

    PORTAL_JSON_FIELDS(GoldBalance, VipPoint)

    // Both minimums 0.
    static ConditionConfig GetDefault() { return ConditionConfig{}; }
};
