#pragma once
// CountTimeLobby: the lobby's idle limit. Started after the game-server login, it counts the
// frame time; at the limit it closes the real-time connection and shows the command popup
// "VTR_TIMEOUT_DISCONNECT", whose close leaves the game. Taps do not restart it.

#include <cstdint>

#include "platform/engine/core/Component.h"

namespace Vantora {

class CountTimeLobby : public Platform::Component {
public:
    void SetTime(int64_t seconds);

    float countTime = 0;
    bool isCountTime = false;
    int64_t existTime = 0;

    std::string TypeName() const override { return "CountTimeLobby"; }
    std::string Describe() const override;

protected:
    void Update() override;
};

}  // namespace Vantora
