#pragma once
// StandInLogicHandlers: puts the game's message handlers into the router while the component
// lives: the handler of every screen, the lobby handler and the in-game handler. Until the
// lobby's own jackpot and idle requests land it also sends one ping after a login so that the
// server clock runs. Leaving the scene drops the room and the practice table.

#include <string>

#include "fish_b/logic/ReceiveResponse.h"
#include "platform/engine/core/Component.h"

namespace Vantora {

class StandInLogicHandlers : public Platform::Component, public IResponseHandler {
public:
    void HandleResponse(int32_t code, const Platform::Realtime::OperationResponse& response) override;
    bool loggedIn = false;
    std::string Describe() const override { return loggedIn ? "logged in" : "not logged in"; }
    std::string TypeName() const override { return "StandInLogicHandlers"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vantora
