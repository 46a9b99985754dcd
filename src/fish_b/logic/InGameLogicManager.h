#pragma once
// InGameLogicManager: the handling of the room's messages while the player sits in (or watches)
// a room. It owns the model of the current room: none before the first join, a new one on every
// join answer, emptied but kept when the player leaves. Every payload key is read with its type;
// a value of another type stops that message at that key.
//
// The own leave asked of the server (the back button's yes, the idle question's cancel) is a wait
// the player sees: its answer takes the player to the lobby; without one within LeaveSeconds the
// player is told ("me12") and leaves the room as the answer would, with the balance the room last
// showed. An answer that comes after that, once a newer room is shown, is an old request's and is
// dropped.

#include <memory>

#include "core/MessageContext.h"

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
    static constexpr double LeaveSeconds = 20;
    // Asks to leave the room; `owner` carries the wait's timer.
    void SendLeave(Platform::Component& owner);
    bool LeaveWaiting() const { return leave_.Waiting(kLeave); }

    // Drops the room (tests, and the scene going away).
    void Reset() {
        vurevGameLogic.reset();
        EndLeave();
    }

private:
    static constexpr const char* kLeave = "own leave";
    void EndLeave() {
        leave_.End();
        leaveGivenUp_ = false;
    }
    void LeaveTimedOut();
    void HandleLeaveAnswer(const Platform::Realtime::OperationResponse& response);
    void HandleJoinGameResponse(const Platform::Realtime::OperationResponse& response);
    void HandleUpdateInfoResponse(const Platform::Realtime::OperationResponse& response);
    void HandleRoomMessage(int32_t code, const Platform::Realtime::OperationResponse& response);

    MessageContext leave_{"fish b leave"};
    bool leaveGivenUp_ = false;  // the last leave ended at its deadline; its answer may still come
};

}  // namespace Vantora
