#pragma once
// StandInLobbyControl: the least lobby handler the fish scene needs until the game's own lobby
// lands: the login answer's gem balance (key 5) and game settings (key 8, JSON), then the lobby
// shown again (which hides the connect's loading panel), on top of what the handler base does for
// every screen (money updates, server commands, kicks).

#include "fish_a/core/protocol/GameControl.h"

namespace Vurev {

class StandInLobbyControl : public GameControl {
public:
    void HandleResponseLogin(const Response& response) override;
    bool loggedIn = false;
    std::string Describe() const override { return loggedIn ? "lobby handler, logged in" : "lobby handler"; }

protected:
    void OnEnable() override { BecomeCurrent(false); }
};

}  // namespace Vurev
