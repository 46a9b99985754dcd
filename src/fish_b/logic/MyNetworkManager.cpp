/*
 * Forwards the facade's out-of-line calls to the bound network after a null check, so callers need
 * none of their own.
 */
#include "fish_b/logic/MyNetworkManager.h"

#include "fish_b/logic/VantoraCountTimeInGame.h"

namespace Vantora {

void MyNetworkManager::ChangeConnectString(const std::string& address) {
    if (network_) network_->ChangeConnectString(address);
}

void MyNetworkManager::Connect() {
    if (network_) network_->HandleConnect();
}

void MyNetworkManager::SetActionAfterConnect(std::function<void()> action) {
    if (network_) network_->SetConnectCallback(std::move(action));
}

void MyNetworkManager::Disconnect() {
    if (network_) network_->HandleDisconnect();
}

void MyNetworkManager::SendMessage(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable) {
    if (network_) network_->SendMsg(code, table, reliable);
    // Stands outside the check above, so a request counts as activity even while no network is
    // bound.
    if (VantoraCountTimeInGame* idle = VantoraCountTimeInGame::instance) idle->OnAction();
}

}  // namespace Vantora
