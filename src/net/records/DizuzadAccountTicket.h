#pragma once
// Dizuzad::Model::AccountTicket: the free tickets of one room (the bare answer of the Dancing
// free-ticket request).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Dizuzad::Model {

struct AccountTicket {
    int32_t RoomID = 0;
    int32_t Balance = 0;

    PORTAL_JSON_FIELDS(RoomID, Balance)
};

}  // namespace Dizuzad::Model
