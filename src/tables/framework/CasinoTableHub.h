#pragma once
// CasinoTableHub<Face>: the shared design of the second casino family's hubs (Dragon Tiger,
// Roulette, Blackjack) over CasinoBoundHub, which binds the table, enters the game and checks
// replies.
//
// Reply check, in this order: the code; the call's remap (Dragon Tiger's "Bet" only); the call's
// own test (some fail on any non-zero code, some only below 0); on an error the casino text of the
// code as a toast for 3.5 s and no callback (or, for a quiet call, nothing at all).
// "FinishBetting" is unchecked: its whole reply goes to the table's ConfirmBetted and the
// callback given is never called.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tables/framework/CasinoBoundHub.h"
#include "tables/framework/ICasinoTable.h"

template <class Face>
class CasinoTableHub : public CasinoBoundHub<Face> {
    using Base = CasinoBoundHub<Face>;

public:
    using typename Base::BetRecord;
    using typename Base::PlayerRecord;
    using typename Base::RoomRecord;
    using Base::Table;

    // "ClearBetting": fails only below 0.
    void ClearBetting(std::function<void(const CasinoPlayerClearBet&)> callback) {
        this->template Ask<CasinoPlayerClearBet>("ClearBetting", {CasinoReplyRule::Fails::Negative}, std::move(callback));
    }
    // "FinishBetting": the whole reply, unchecked, goes to the table's ConfirmBetted.
    void FinnishBetting(std::function<void(const CasinoPlayerLeave&)> /*unused*/ = {}) {
        this->template Call<CasinoResponse<CasinoPlayerLeave>>("FinishBetting", [this](CasinoResponse<CasinoPlayerLeave> reply) {
            if (Face* table = ConfirmTable()) table->ConfirmBetted(reply);
            else Platform::Log::Warning(this->TypeName() + ": no table for the FinishBetting reply");
        });
    }

protected:
    // Where the "FinishBetting" reply goes: the bound table.
    virtual Face* ConfirmTable() const { return Table(); }
    // The hub's own pushes after "connectionChanged" and after "confirmBetting".
    virtual void ListenAfterConnectionChanged() {}
    virtual void ListenAfterConfirmBetting() {}
    virtual void OnConnectionChanged(Face& /*table*/) {}

    using Base::RunRoutine;

private:
    // The pushes, in the servers' order.
    void ListenToTable() override {
        this->template Forward<CasinoResponse<RoomRecord>>("roomData", [](Face& t, CasinoResponse<RoomRecord> e) { t.UpdateRoom(e, true); });
        this->template ForwardResult<PlayerRecord>("joinRoom", &Face::PlayerJoin);
        this->template Forward<std::string, std::string, std::string>(
            "recieveMessage", [](Face& t, std::string id, std::string name, std::string text) { t.GetChatMessage(id, name, text); });
        this->template ForwardResult<CasinoPlayerLeave>("registerLeavingRoom", &Face::RegisterLeaveRoom);
        this->template Forward<>("connectionChanged", [this](Face& t) { OnConnectionChanged(t); });
        ListenAfterConnectionChanged();
        this->template ForwardResult<CasinoPlayerClearBet>("rejectBetting", &Face::ClearBetting);
        this->template ForwardResult<BetRecord>("playerBet", &Face::PlayerBet);
        this->template ForwardResult<CasinoPlayerClearBet>("clearBetting", &Face::ClearBetting);
        this->template Forward<CasinoResponse<CasinoPlayerLeave>>("confirmBetting",
                                                   [](Face& t, CasinoResponse<CasinoPlayerLeave> e) { t.ConfirmBetted(e); });
        ListenAfterConfirmBetting();
        this->template ForwardResult<std::vector<CasinoPlayerLeave>>("leaveRoom", &Face::PlayerLeave);
        this->template Forward<>("playerOtherDevice", [this](Face& t) {
            if constexpr (requires { t.OtherDevidePlayer(); }) RunRoutine(t, t.OtherDevidePlayer());
            else RunRoutine(t, t.OtherDevicePlayer());
        });
    }
};
