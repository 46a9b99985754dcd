#pragma once
// ExtendRoomBauCua: the bonus multiplier drawn for a Bau Cua session (push "extendRoomCF").

#include <cstdint>

#include "platform/json/Json.h"

struct ExtendRoomBauCua {
    int32_t Extend = 0;
    uint8_t LocationID = 0;  // the gate carrying it
    uint8_t RoomID = 0;

    PORTAL_JSON_FIELDS(Extend, LocationID, RoomID)
};
