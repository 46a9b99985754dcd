#pragma once
// InGameLogicManager: the handling of the room's messages while the player sits in (or watches)
// a room. It owns the model of the current room: none before the first join, a new one on every
// join answer, emptied but kept when the player leaves. Every payload key is read with its type;
// a value of another type stops that message at that key.

#include <memory>

#include "fish_b/logic/ReceiveResponse.h"
#include "fish_b/logic/VurevGameLogic.h"

namespace Vantora {

class InGameLogicManager : public IResponseHandler {
public:
    static InGameLogicManager& Instance();

    std::unique_ptr<VurevGameLogic> vurevGameLogic;

    void InGameHandleResponse(const Platform::Realtime::OperationResponse& response);
    void HandleResponse(int32_t, const Platform::Realtime::OperationResponse& response) override {
        InGameHandleResponse(response);
    }
    // Drops the room (tests, and the scene going away).
    void Reset() { vurevGameLogic.reset(); }

private:
    void HandleJoinGameResponse(const Platform::Realtime::OperationResponse& response);
    void HandleUpdateInfoResponse(const Platform::Realtime::OperationResponse& response);
    void HandleRoomMessage(int32_t code, const Platform::Realtime::OperationResponse& response);
};

}  // namespace Vantora
