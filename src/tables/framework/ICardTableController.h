#pragma once
// ICardTableController: what the card-table hubs hand to every table controller
// alike: a player leaving, the server's table message and the other-device routine. Each game's
// face adds its own pushes. A controller is a scene component: the hubs hand it nothing once it is
// gone.

#include <cstdint>
#include <string>

#include "platform/engine/core/Routine.h"

class ICardTableController {
public:
    virtual ~ICardTableController() = default;
    virtual void PlayerLeave(const std::string& accountId) = 0;
    // A server message while the player sits at the table, shown for `seconds`.
    virtual void Message(const std::string& text, int32_t seconds) = 0;
    // The account signed in elsewhere: the hub starts this routine on itself, so it outlives the
    // table scene.
    virtual Platform::Routine PlayerOtherDevice() = 0;
};
