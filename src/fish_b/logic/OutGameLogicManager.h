#pragma once
// OutGameLogicManager: the lobby's handling of the login answer and the two currency exchange
// answers (off the game screen). Holds only whether the game's session has logged in: a room is
// joined only after the login, whose settings place its seats.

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
    // nothing changed, when a text does not read or the start-up no longer waits for the answer.
    bool HandleLoginResponse(const Platform::Realtime::OperationResponse& response);
    // A login answer that read came in this scene's session (the scene's handlers forget it).
    bool LoggedIn() const { return loggedIn_; }
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }
    // Keys 1 (portal balance) and 2 (in-game balance); nothing without both.
    void HandleExchangeResponse(int32_t code, const Platform::Realtime::OperationResponse& response);

private:
    bool loggedIn_ = false;
};

}  // namespace Vantora
