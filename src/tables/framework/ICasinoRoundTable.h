#pragma once
// ICasinoRoundTable: what a hub of the first casino family (Baccarat, Sedie, Sicbo) hands its
// table controller: the "EnterGame" reply, the pushes of a betting round and the table's own
// messages. The hub keeps no game state and decides nothing; each operation gets the record as
// read (only EnterGameResponse and ExitRoomSuccess get the whole envelope, and the bet-gate
// controller the "clearBetting" one). Each table's face names its records and adds its pushes.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Routine.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/ICasinoBetGateManager.h"
#include "tables/framework/ICasinoTable.h"

template <class RoomT, class PlayerT, class BetT>
class ICasinoRoundTable : public ICasinoTableBase {
public:
    using RoomRecord = RoomT;
    using PlayerRecord = PlayerT;
    using BetRecord = BetT;

    // The "EnterGame" reply: 1 with a room rejoins it, 0 resets the table and shows the room
    // picker, a negative code is shown.
    virtual void EnterGameResponse(const CasinoResponse<RoomT>& reply) = 0;
    // "roomData": the snapshot (the table ignores one without a round).
    virtual void UpdateRoomInfo(const RoomT& room) = 0;
    // "leaveRoom": the seats to empty, in order.
    virtual void RemovePlayer(const std::vector<CasinoPlayerLeave>& leavers) = 0;
    // "registerLeavingRoom": the whole envelope, whose code the table reads.
    virtual void ExitRoomSuccess(const CasinoResponse<CasinoPlayerLeave>& envelope) = 0;
    // "joinRoom".
    virtual void AddPlayer(const PlayerT& player) = 0;
    virtual void GetChatMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    // "playerBet" with code 0 (the server echoes the player's own bets here too).
    virtual void UpdateBetMoney(const BetT& bet) = 0;
    // "confirmBetting": the seat of the record's Id is ready.
    virtual void ReadyPlayer(const CasinoPlayerLeave& ready) = 0;
    // Run by the hub on "playerOtherDevice".
    virtual Platform::Routine ExitGamePlayerOtherDevice() { return OtherDeviceRoutine(); }
    // The table's messages: the casino text of a non-zero code for 3.5 s.
    virtual void ShowMessage(int64_t code, const nlohmann::json& args) { ShowCasinoMessage(code, args); }
    // The table's bet-gate controller ("clearBetting"), or none.
    virtual ICasinoBetGateManager* betGateManager() = 0;
};
