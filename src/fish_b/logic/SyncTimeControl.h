#pragma once
// SyncTimeControl: the estimate of the game server's clock, in seconds since 0001-01-01 00:00.
// A ping sends the client's clock; its answer echoes it with the server's time, and the estimate
// becomes the server's time plus half the round trip, advanced afterwards on the engine's
// monotonic clock (changing the device's date moves nothing). Before the first answer it is the
// client's clock alone. A component of the game scene.

#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/realtime/Operation.h"

namespace Vantora {

class SyncTimeControl : public Platform::Component {
public:
    static inline SyncTimeControl* Instance = nullptr;

    double receivePingTime = 0;          // the server's time when the last answer arrived
    double realtimeStartUpWhenPing = 0;  // the client's clock then
    float pingTime = 0;

    // Seconds on the engine's monotonic clock since the app started.
    double ClientSeconds() const;
    // PING (121) with key 1 = the client's clock as text.
    void SendPing();
    // The ping answer: key 1 the echoed text, key 2 the server's time.
    void HandlePing(const Platform::Realtime::OperationResponse& response);
    // False, and nothing changed, when a text does not read.
    bool SetReceivePingTime(std::string_view sent, std::string_view arrival, std::string_view server);
    double GetCurrentTimeServer() const;
    void ResetPingOffline() { receivePingTime = realtimeStartUpWhenPing = 0; }

    std::string Describe() const override;
    std::string TypeName() const override { return "SyncTimeControl"; }

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Vantora
