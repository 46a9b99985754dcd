#pragma once
// NotifyHeaderManager: the scrolling notification bar that the overlay installs outside slot
// scenes. The lobby installs and places it: at (0, 240) over the lobby, at (0, 333) in a game.

#include "core/BSingleton.h"

class NotifyHeaderManager : public BSingleton<NotifyHeaderManager> {
public:
    // Activates the bar; called each time the overlay installs it.
    void Init();
    void SetPosition(bool isLobby);
    void SetPosition(float x, float y, float z);

    std::string TypeName() const override { return "NotifyHeaderManager"; }
};
