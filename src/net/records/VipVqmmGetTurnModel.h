#pragma once
// VipVqmmGetTurnModel: the VIP lucky wheel's turns: spins left and spins added.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct VipVqmmGetTurnModel {
    int32_t SpinBalance = 0;
    int32_t SpinAdd = 0;

    PORTAL_JSON_FIELDS(SpinBalance, SpinAdd)
};
