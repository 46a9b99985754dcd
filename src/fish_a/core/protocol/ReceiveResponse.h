#pragma once
// ReceiveResponse: fish game A's response reader. Every operation-100 response of the game server
// goes through handleOperation, which reads the code under key 200 (an int32, else nothing
// happens) and calls the current handler's operation for it; pings go to the connection, server
// commands to the handler's command popup, and codes without an operation are dropped.

#include "platform/realtime/Operation.h"

namespace Vurev {

class GameControl;

class ReceiveResponse {
public:
    static ReceiveResponse& Instance();

    void handleOperation(const Platform::Realtime::OperationResponse& response);
    void SetGameControlReference(GameControl* handler) { gameControlReference_ = handler; }
    GameControl* GameControlReference() const { return gameControlReference_; }
    // A handler that goes away stops being the target.
    void Forget(const GameControl* handler) {
        if (gameControlReference_ == handler) gameControlReference_ = nullptr;
    }

private:
    GameControl* gameControlReference_ = nullptr;
};

}  // namespace Vurev
