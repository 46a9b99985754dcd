#pragma once
// Records the Catte server declares but this client does not read: a split card, the raw message
// frame, a leave answer, a turn and a timer. Kept so their wire form is known.

#include <cstdint>

#include "platform/json/Json.h"
#include "platform/json/Raw.h"
#include "tables/cards_shedding/catte/CatteEnums.h"

namespace Catte {

struct Card {
    bool Flip = false;
    bool IsDraggable = false;
    int32_t CardNumber = 0;
    Suite CardSuite = Suite::BICH;
    int32_t OrdinalValue = 0;
    bool operator<(const Card& other) const { return CardNumber < other.CardNumber; }
    PORTAL_JSON_FIELDS(Flip, IsDraggable, CardNumber, CardSuite, OrdinalValue)
};

struct ClientMessage {
    int32_t c = 0;
    Platform::Json::Raw r;
    PORTAL_JSON_FIELDS(c, r)
};

struct LeaveResponse {
    int64_t id = 0;
    bool status = false;
    PORTAL_JSON_FIELDS(id, status)
};

struct RoleModel {
    int64_t AccountId = 0;
    int32_t Position = 0;
    int32_t Actions = 0;
    PORTAL_JSON_FIELDS(AccountId, Position, Actions)
};

struct Timer {
    int32_t TotalTime = 0;
    int32_t Time = 0;
    PORTAL_JSON_FIELDS(TotalTime, Time)
};

}  // namespace Catte
