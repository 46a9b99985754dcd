#pragma once
// EventConfig: the event switches of five mini games (the launcher's badge, the game's own event
// button, Mini Poker's tickets and Phuc Sinh's double-prize marks).

#include "platform/json/Json.h"

struct EventConfig {
    bool EventTaiXiu = false;
    bool EventHiLo = false;
    bool EventPhucsinh = false;
    bool EventBauCua = false;
    bool EventMiniPoker = false;

    PORTAL_JSON_FIELDS(EventTaiXiu, EventHiLo, EventPhucsinh, EventBauCua, EventMiniPoker)

    // Tai Xiu, Hi-Lo, Phuc Sinh and Mini Poker on; Bau Cua off.
    static EventConfig GetDefault();
};
