#pragma once
// What the Catte hub hands its table controller: the "EnterGame" reply and every push, each with
// its record already checked (an error code never reaches it, except on the two leave pushes).

#include <string>
#include <vector>

#include "platform/engine/core/Routine.h"
#include "tables/cards_shedding/catte/ActionModel.h"
#include "tables/cards_shedding/catte/LeaveModel.h"
#include "tables/cards_shedding/catte/RoomModel.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"

class ICatteTable {
public:
    virtual ~ICatteTable() = default;
    virtual void EnterGame(const CasinoResponse<Catte::RoomModel>& response) = 0;
    virtual void showCard(const Catte::ActionModel& action, bool overAll) = 0;
    virtual void JoinRoom(const Catte::RoomModel& room) = 0;
    virtual void RoomData(const Catte::RoomModel& room) = 0;
    // The "ExitRoom" reply and the push of the same name, whatever their code.
    virtual void registerLeavingRoom(const CasinoResponse<CasinoPlayerLeave>& leaveResponse) = 0;
    virtual void leaveRoom(const std::vector<Catte::LeaveModel>& list) = 0;
    virtual void ShowChatMessage(const std::string& accountId, const std::string& accountName,
                                 const std::string& message) = 0;
    // The logout when the account signs in elsewhere; the hub runs it on its own object, so it
    // must not touch the table once it has waited.
    virtual Platform::Routine ExitGamePlayerOtherDevice() = 0;
};
