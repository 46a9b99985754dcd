#pragma once
// OutGameLogicManager: the lobby's handling of the login answer and the two currency exchange
// answers (off the game screen). Holds no state.

#include "fish_b/logic/ReceiveResponse.h"

namespace Vantora {

class OutGameLogicManager : public IResponseHandler {
public:
    static OutGameLogicManager& Instance();

    void OutGameHandleResponse(const Platform::Realtime::OperationResponse& response);
    void HandleResponse(int32_t, const Platform::Realtime::OperationResponse& response) override {
        OutGameHandleResponse(response);
    }
    // The login answer: the account (key 2) and the settings (key 3), both JSON texts, then the
    // player record, the lobby header with the viewer check, the lobby idle limit. False, with
    // nothing changed, when a text does not read.
    bool HandleLoginResponse(const Platform::Realtime::OperationResponse& response);
    // Keys 1 (portal balance) and 2 (in-game balance); nothing without both.
    void HandleExchangeResponse(int32_t code, const Platform::Realtime::OperationResponse& response);
};

}  // namespace Vantora
