#pragma once
// ReceiveResponse: the router of every operation-100 response of the game. It reads the code
// under key 200 (an int32) and hands the response to exactly one handler: the in-game handler,
// the handler of every screen ("together") or the lobby handler ("out-game"), or drops it (codes
// 10, 14, 27 and codes without a route). A response without an int32 code is dropped and logged.

#include <cstdint>
#include <optional>

#include "platform/realtime/Operation.h"

namespace Vantora {

class IResponseHandler {
public:
    virtual ~IResponseHandler() = default;
    virtual void HandleResponse(int32_t code, const Platform::Realtime::OperationResponse& response) = 0;
};

class ReceiveResponse {
public:
    enum class Route { Drop, InGame, Together, OutGame };

    static ReceiveResponse& Instance();

    // The handlers; one missing drops what would go to it.
    IResponseHandler* inGame = nullptr;
    IResponseHandler* together = nullptr;
    IResponseHandler* outGame = nullptr;

    static Route RouteOf(int32_t code);
    void handleOperation(const Platform::Realtime::OperationResponse& response);
};

}  // namespace Vantora
