/*
 * Funnels the named senders through Send, which finds the connection, logs the request and passes
 * it on with the delivery mode IsReliable picks.
 */
#include "fish_a/core/protocol/SendRequest.h"

#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

bool SendRequest::IsReliable(REQUEST_CODE code) {
    switch (code) {
        case REQUEST_CODE::MST_CLIENT_SHOOTING_INFO:
        case REQUEST_CODE::MST_CLIENT_AI_SHOOTING:
        case REQUEST_CODE::MST_CLIENT_PING: return false;
        // A code added later goes reliably unless it is listed above.
        default: return true;
    }
}

bool SendRequest::Send(REQUEST_CODE code, Table table) {
    auto photon = PhotonServer::Instance();
    if (!photon) return false;
    // Has to come before the move below, which gives the table away.
    Platform::Log::Debug("fish: request " + std::to_string(static_cast<int32_t>(code)) + " " + table.Describe());
    return photon->sendMsg(code, std::move(table), IsReliable(code));
}

SendRequest::Table SendRequest::LoginTable(int32_t currencyId, const std::string& token, const std::string& accountJson) {
    return Table{{1, currencyId}, {2, token}, {3, Config::PlatformCode}, {4, Config::Merchant}, {5, accountJson}};
}

}  // namespace Vurev
