/*
 * Hands each request to MyNetworkManager::SendMessage, with the reliable flag being the inverse of
 * IsSentUnreliable for its code.
 */
#include "fish_b/logic/SendRequest.h"

#include "fish_b/logic/MyNetworkManager.h"

namespace Vantora {

void SendRequest::Send(REQUEST_CODE code, Table& table) {
    MyNetworkManager::SendMessage(code, table, !IsSentUnreliable(code));
}

void SendRequest::MST_Client_Leave_Room() {
    Table empty;
    Send(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM, empty);
}

}  // namespace Vantora
