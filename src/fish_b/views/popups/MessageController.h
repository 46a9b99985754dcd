#pragma once
// MessageController: the server's confirm messages (key 1 their kind) as popups and balance
// updates: the exchange's success, not enough money, a kick, a room error, a failed
// transaction, the seat offered to a viewer. An unknown kind changes nothing.

#include <cstdint>

#include "fish_b/logic/IRoomViews.h"

namespace Vantora {

class MessageController : public IMessageController {
public:
    static MessageController& Instance();

    void HandleProcess(const Platform::Realtime::OperationResponse& operationResponse) override;
    // Keys 2 (in-game) and 3 (portal) are the new balances where present; plays the success
    // sound; with the header both go to the player record and the portal, else the in-game one.
    // The lobby or the own seat then shows them.
    void UpdateMoneyPlayer(const Platform::Realtime::OperationResponse& operationResponse, bool isUpdateHeader);
    // The viewer's yes to a seat.
    static void AcceptJoinBoard();
};

}  // namespace Vantora
