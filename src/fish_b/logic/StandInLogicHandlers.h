#pragma once
// StandInLogicHandlers: the least handling of the server's messages the game needs until its
// lobby and in-game handlers land: the login answer (the player's account and the game
// settings, the lobby header, the lobby idle limit, then one ping so that the server clock runs),
// the server's command popups (code 4) and the ping answer (to the server clock). Installed into
// the router while the component lives.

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

private:
    void HandleLogin(const Platform::Realtime::OperationResponse& response);
    void HandleCommand(const Platform::Realtime::OperationResponse& response);
};

}  // namespace Vantora
