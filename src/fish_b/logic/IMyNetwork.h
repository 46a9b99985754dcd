#pragma once
// IMyNetwork: the game's network as its facade sees it (the real-time client component, or a
// test's fake).

#include <functional>
#include <string>

#include "fish_b/logic/Codes.h"
#include "platform/realtime/ParameterTable.h"

namespace Vantora {

class IMyNetwork {
public:
    virtual ~IMyNetwork() = default;
    virtual void HandleConnect() = 0;
    virtual void HandleDisconnect() = 0;
    // Writes `code` under key 200 of the caller's table and sends it as operation 100.
    virtual void SendMsg(REQUEST_CODE code, Platform::Realtime::ParameterTable& table, bool reliable) = 0;
    // Stores the action for the first connect; a pending action is never replaced.
    virtual void SetConnectCallback(std::function<void()> action) = 0;
    virtual bool IsConnecting() const = 0;
    virtual void ChangeConnectString(const std::string& address) = 0;
};

}  // namespace Vantora
