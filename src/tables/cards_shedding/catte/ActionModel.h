#pragma once
// One card played at a Catte table (the "showCard" push and the "ShowCard" reply): who played,
// the card code (negative when its face is not revealed) and whether it went face down.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Catte {

struct ActionModel {
    std::string id;
    int32_t card = 0;
    bool faceDown = false;
    PORTAL_JSON_FIELDS(id, card, faceDown)
};

}  // namespace Catte
