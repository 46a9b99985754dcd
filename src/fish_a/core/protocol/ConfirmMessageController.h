#pragma once
// ConfirmMessageController: what the game does with a confirm message of the game server
// (MST_SERVER_CONFIRM_MESSAGE): questions with an accept button, result popups and balance
// updates. Both message handlers pass it the message after hiding the loading panel.

#include <cstdint>

#include "platform/realtime/Operation.h"

namespace Vurev {

class ConfirmMessageController {
public:
    using Response = Platform::Realtime::OperationResponse;

    static ConfirmMessageController& GetInstance();

    // `message` is a CONFIRM_MESSAGE; any other value does nothing.
    void HandleProcess(int32_t message, const Response& operationResponse);
    // Key 2 the gem balance, key 3 the portal-currency balance (both int64).
    void UpdateMoneyPlayer(const Response& operationResponse);
    // Joins a battle room of the given type again; the waiting room's stake shows its bet.
    void GoChallenge(int32_t battleTypeRoom);
    void AcceptJoinBoard();
    void QuitGame();
};

}  // namespace Vurev
