/*
 * Sends each response to at most one of three handlers, chosen by its message code. The code is
 * read from the parameters, mapped to a route, and passed on with the whole response.
 */
#include "fish_b/logic/ReceiveResponse.h"

#include "fish_b/logic/Codes.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

ReceiveResponse& ReceiveResponse::Instance() {
    static ReceiveResponse router;
    return router;
}

ReceiveResponse::Route ReceiveResponse::RouteOf(int32_t code) {
    switch (code) {
        // These single codes override the 2 to 37 range in the default: 4 goes to Together and 10
        // is dropped, while 5 falls through to InGame and 38 to Drop.
        case 1: case 4: case 16: case 20: case 21: return Route::Together;
        case 25: return Route::OutGame;
        case 10: case 14: case 27: return Route::Drop;
        case 121: return Route::InGame;
        default: return (code >= 2 && code <= 37) ? Route::InGame : Route::Drop;
    }
}

void ReceiveResponse::handleOperation(const Platform::Realtime::OperationResponse& response) {
    const int32_t* code = response.parameters.Get<int32_t>(static_cast<uint8_t>(RESPONSE_CODE::CTP_TAG));
    if (!code) {
        Platform::Log::Warning("fish b: dropped a response without a message code: " + response.parameters.Describe());
        return;
    }
    IResponseHandler* handler = nullptr;
    switch (RouteOf(*code)) {
        case Route::InGame: handler = inGame; break;
        case Route::Together: handler = together; break;
        case Route::OutGame: handler = outGame; break;
        case Route::Drop: return;
    }
    // A route whose handler is not set drops the response without a log line.
    if (handler) handler->HandleResponse(*code, response);
}

}  // namespace Vantora
