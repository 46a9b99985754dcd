#pragma once
// ICasinoTable: what a hub of the second casino family (Dragon Tiger, Roulette, Blackjack) hands
// its table controller: the "EnterGame" reply, the pushes of a betting round and the reply of
// "FinishBetting". The hub keeps no game state and decides nothing; each operation gets the
// record as read (only UpdateRoom and ConfirmBetted get the whole envelope, and look at its code
// themselves). Each table's face adds its own pushes and names its records.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Routine.h"
#include "tables/framework/CasinoPlayerClearBet.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"

class ICasinoTableBase {
public:
    virtual ~ICasinoTableBase() = default;

    // What a table does when the player's account opens the game on another device: the casino
    // text of -20024 for 3.5 s, then after 3 s the game closes (GameManager::CloseGame).
    static Platform::Routine OtherDeviceRoutine();
    // The casino text of `code` with its format `args` through GameManager::ShowMessage for
    // 3.5 s; code 0 shows nothing. Without arguments a phrase that wants them shows as it stands.
    static void ShowCasinoMessage(int64_t code, const nlohmann::json& args = nullptr);
};

template <class RoomT, class PlayerT, class BetT>
class ICasinoTable : public ICasinoTableBase {
public:
    using RoomRecord = RoomT;
    using PlayerRecord = PlayerT;
    using BetRecord = BetT;

    // The "EnterGame" reply: 1 means the player still sits in the reply's room.
    virtual void EnterGame(const CasinoResponse<RoomT>& reply) = 0;
    // "roomData" (isBegin true); an envelope with a negative code is the table's to ignore.
    virtual void UpdateRoom(const CasinoResponse<RoomT>& envelope, bool isBegin) = 0;
    virtual void PlayerJoin(const PlayerT& player) = 0;
    virtual void GetChatMessage(const std::string& accountId, const std::string& accountName,
                                const std::string& message) = 0;
    virtual void RegisterLeaveRoom(const CasinoPlayerLeave& leave) = 0;
    // "clearBetting" and "rejectBetting" alike.
    virtual void ClearBetting(const CasinoPlayerClearBet& clear) = 0;
    virtual void PlayerBet(const BetT& bet) = 0;
    // "confirmBetting" and the reply of "FinishBetting", unchecked.
    virtual void ConfirmBetted(const CasinoResponse<CasinoPlayerLeave>& envelope) = 0;
    virtual void PlayerLeave(const std::vector<CasinoPlayerLeave>& leavers) = 0;
};
