#pragma once
// CurrentRoomsInfoBauCua: the stakes of all players in one Bau Cua room (push
// "currentRoomsInfoCF"), one entry per gate that has stakes. A missing list is kept apart from an
// empty one: the first changes nothing on the board.

#include <cstdint>
#include <optional>
#include <vector>

#include "minigames/frame/GateInfoBauCua.h"
#include "platform/json/Json.h"

struct CurrentRoomsInfoBauCua {
    uint8_t RoomID = 0;
    bool IsChanged = false;
    uint8_t BetType = 0;
    std::optional<std::vector<GateInfoBauCua>> GateInfo;

    PORTAL_JSON_FIELDS(RoomID, IsChanged, BetType, GateInfo)
};
