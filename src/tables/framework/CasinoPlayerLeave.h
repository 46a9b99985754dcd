#pragma once
// CasinoPlayerLeave: a leave or confirm notice about one player. With a negative envelope about
// the local player, `status` tells whether a leave at the end of the round was registered (true)
// or cancelled (false); its wire key is lower case.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct CasinoPlayerLeave {
    std::string Id;
    int64_t Reason = 0;
    bool status = false;
    int32_t Code = 0;

    PORTAL_JSON_FIELDS(Id, Reason, status, Code)
};
