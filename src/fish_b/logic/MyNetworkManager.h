#pragma once
// MyNetworkManager: the static facade every part of the game uses for its real-time link. Every
// call goes to the bound network (the scene's real-time client binds itself while it lives);
// without one, nothing happens and nothing is connected. Every request sent counts as player
// activity for the in-game idle counter.

#include <functional>
#include <string>

#include "fish_b/logic/IMyNetwork.h"

namespace Vantora {

class MyNetworkManager {
public:
    static void Bind(IMyNetwork* network) { network_ = network; }
    static void Unbind(const IMyNetwork* network) {
        if (network_ == network) network_ = nullptr;
    }
    static IMyNetwork* Bound() { return network_; }

    static bool IsConnecting() { return network_ && network_->IsConnecting(); }
    static void ChangeConnectString(const std::string& address);
    static void Connect();
    static void SetActionAfterConnect(std::function<void()> action);
    static void Disconnect();
    static void SendMessage(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable);

private:
    static inline IMyNetwork* network_ = nullptr;
};

}  // namespace Vantora
