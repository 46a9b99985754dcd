#pragma once
// VantoraLogicHandlers: puts the game's message handlers into the router while the component
// lives: the handler of every screen, the lobby handler and the in-game handler. A login answer
// outside a room is the lobby's; once it is taken, one ping starts the server clock. Leaving the
// scene drops the room and the practice table.

#include <string>

#include "fish_b/logic/ReceiveResponse.h"
#include "platform/engine/core/Component.h"

namespace Vantora {

class VantoraLogicHandlers : public Platform::Component, public IResponseHandler {
public:
    void HandleResponse(int32_t code, const Platform::Realtime::OperationResponse& response) override;
    bool loggedIn = false;
    std::string Describe() const override { return loggedIn ? "logged in" : "not logged in"; }
    std::string TypeName() const override { return "VantoraLogicHandlers"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Vantora
