#pragma once
// TogetherLogicManager: the messages that count on every screen: the login and exchange answers
// go to the in-game handler on the game screen and to the lobby handler elsewhere; the server's
// command shows the command popup; the confirm message goes to the views' message controller.
// Holds no state.

#include "fish_b/logic/ReceiveResponse.h"

namespace Vantora {

class TogetherLogicManager : public IResponseHandler {
public:
    static TogetherLogicManager& Instance();

    void TogetherHandleResponse(const Platform::Realtime::OperationResponse& response);
    void HandleResponse(int32_t, const Platform::Realtime::OperationResponse& response) override {
        TogetherHandleResponse(response);
    }
};

}  // namespace Vantora
