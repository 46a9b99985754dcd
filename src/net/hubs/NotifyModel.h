#pragma once
// NotifyModel: one notification for the lobby's scrolling notification bar: its id, the game it is
// about (0 for a system text) and the text.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct NotifyModel {
    int64_t NotificationID = 0;
    int32_t GameID = 0;
    std::string Message;

    PORTAL_JSON_FIELDS(NotificationID, GameID, Message)
};
