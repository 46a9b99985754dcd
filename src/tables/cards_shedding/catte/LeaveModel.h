#pragma once
// One player leaving a Catte table (an entry of the "leaveRoom" push): the player key and the
// reason, 0 for an ordinary leave or else a casino code shown to the leaver.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Catte {

struct LeaveModel {
    std::string id;
    int32_t reason = 0;
    PORTAL_JSON_FIELDS(id, reason)
};

}  // namespace Catte
