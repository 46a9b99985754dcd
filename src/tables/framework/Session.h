#pragma once
// Session: the base of every casino round record; Timeout is the seconds left in the phase.

#include <cstdint>

#include "platform/json/Json.h"
#include "tables/framework/Room.h"

struct Session {
    int32_t Timeout = 0;
    ECurrencyQuery Currency = ECurrencyQuery::XU;

    PORTAL_JSON_FIELDS(Timeout, Currency)
};
