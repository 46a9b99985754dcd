#pragma once
// MessengerBauCua: a code of the Bau Cua message bar's table, as a record.

#include <cstdint>

#include "platform/json/Json.h"

struct MessengerBauCua {
    int32_t MessageCode = 0;

    PORTAL_JSON_FIELDS(MessageCode)
};
