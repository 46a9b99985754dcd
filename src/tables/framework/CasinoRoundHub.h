#pragma once
// CasinoRoundHub<Face>: the shared design of the first casino family's hubs (Baccarat, Sedie,
// Sicbo) over CasinoBoundHub, which binds the table, enters the game on connect and on a currency
// change, and checks replies. What differs per table is told by the hub: the order its pushes
// are registered in, whether "confirmBetting" passes only with code 0, and whether reply errors
// go to the table's ShowMessage or straight to the app core's toast.
//
// The pushes: "roomData", "joinRoom", "leaveRoom" hand the envelope's Result on with the code
// unread; "playerBet" only with code 0 (else dropped silently); "registerLeavingRoom" hands the
// whole envelope, "clearBetting" the envelope to the table's bet-gate controller; "updateHand" (a
// face with a HandRecord only) a bare hand; "rejectBetting" and "connectionChanged" are ignored;
// "playerOtherDevice" runs the table's routine on the hub. An enveloped push without its Result
// calls nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/framework/CasinoBoundHub.h"
#include "tables/framework/ICasinoRoundTable.h"

template <class Face>
class CasinoRoundHub : public CasinoBoundHub<Face> {
    using Base = CasinoBoundHub<Face>;

public:
    using typename Base::BetRecord;
    using typename Base::PlayerRecord;
    using typename Base::RoomRecord;

protected:
    // The pushes this hub registers, in its servers' order.
    virtual std::span<const std::string_view> PushOrder() const = 0;
    // Whether "confirmBetting" with a non-zero code is dropped (else its Result goes on regardless).
    virtual bool ConfirmOnlyOnZero() const { return true; }
    // Whether reply errors are shown through the bound table's ShowMessage.
    virtual bool ErrorsOnTable() const { return true; }

    void ShowError(int64_t code) override {
        if (ErrorsOnTable()) {
            if (Face* table = this->Table()) {
                table->ShowMessage(code, nullptr);
                return;
            }
        }
        Base::ShowError(code);
    }

private:
    void ListenToTable() override {
        for (std::string_view event : PushOrder()) Listen(event);
    }

    void Listen(std::string_view event) {
        using Leave = CasinoResponse<CasinoPlayerLeave>;
        if (event == "playerOtherDevice") {
            this->template Forward<>(event, [this](Face& t) { this->StartCoroutine(t.ExitGamePlayerOtherDevice()); });
        } else if (event == "recieveMessage") {
            this->template Forward<std::string, std::string, std::string>(
                event, [](Face& t, std::string id, std::string name, std::string text) { t.GetChatMessage(id, name, text); });
        } else if (event == "roomData") {
            this->template ForwardResult<RoomRecord>(event, &Face::UpdateRoomInfo);
        } else if (event == "leaveRoom") {
            this->template ForwardResult<std::vector<CasinoPlayerLeave>>(event, &Face::RemovePlayer);
        } else if (event == "registerLeavingRoom") {
            this->template Forward<Leave>(event, [](Face& t, Leave envelope) { t.ExitRoomSuccess(envelope); });
        } else if (event == "joinRoom") {
            this->template ForwardResult<PlayerRecord>(event, &Face::AddPlayer);
        } else if (event == "updateHand") {
            if constexpr (requires { typename Face::HandRecord; }) {
                using Hand = typename Face::HandRecord;
                this->template Forward<Hand>(event, [](Face& t, Hand hand) { t.UpDateCard(hand); });
            }
        } else if (event == "playerBet") {
            this->template ForwardResult<BetRecord>(event, &Face::UpdateBetMoney, true);
        } else if (event == "clearBetting") {
            using Clear = CasinoResponse<CasinoPlayerClearBet>;
            this->template Forward<Clear>(event, [this](Face& t, Clear envelope) {
                if (ICasinoBetGateManager* gates = t.betGateManager()) gates->CallBackClearBet(envelope);
                else Platform::Log::Warning(this->TypeName() + ": no bet gates for clearBetting");
            });
        } else if (event == "confirmBetting") {
            this->template ForwardResult<CasinoPlayerLeave>(event, &Face::ReadyPlayer, ConfirmOnlyOnZero());
        } else {
            // "connectionChanged", "rejectBetting": read and ignored.
            this->template On<>(event, [] {});
        }
    }
};
