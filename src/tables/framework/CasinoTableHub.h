#pragma once
// CasinoTableHub<Face>: the shared design of the second casino family's hubs (Dragon Tiger,
// Roulette, Blackjack) over CasinoHub. The hub keeps no game state: it holds its table controller
// (bound by ClientListener right after Init, so the pushes are registered before the connection
// opens), sends the player's calls, checks each reply's code and hands the records over.
//
// Reply check, in this order: the code; the call's remap (Dragon Tiger's "Bet" only); the call's
// own test (some fail on any non-zero code, some only below 0); on an error the casino text of the
// code as a toast for 3.5 s and no callback (or, for a quiet call, nothing at all). A reply or push
// that does not read as its record, or an enveloped push without its record, is logged and
// skipped; so is one that arrives while no table is bound.
//
// Connecting runs CasinoHub's OnConnected, then "EnterGame" with the reply for the table; a
// currency change sends "EnterGame" again (the base takes GameManager::CurrencyId, which already
// holds the new id). "FinishBetting" is unchecked: its whole reply goes to the table's
// ConfirmBetted and the callback given is never called.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/ICasinoTable.h"

// How a reply's code is judged.
struct CasinoReplyRule {
    enum class Fails { NonZero, Negative };
    Fails fails = Fails::Negative;
    bool remapBet = false;  // -11000 becomes -110001, -10007 becomes -100071
    bool quiet = false;     // an error is dropped without a toast

    // Remaps `code` in place; true when the reply passes. An error is shown unless quiet.
    bool Check(int64_t& code) const;
};

template <class Face>
class CasinoTableHub : public CasinoHub {
public:
    using RoomRecord = typename Face::RoomRecord;
    using PlayerRecord = typename Face::PlayerRecord;
    using BetRecord = typename Face::BetRecord;

    // Binds the table controller, then registers the pushes on the connection Init opened.
    void ClientListener(Face& manager) {
        manager_ = &manager;
        life_.reset();
        tracked_ = false;
        if (auto* object = dynamic_cast<const Platform::Object*>(&manager)) {
            life_ = object->LifeToken();
            tracked_ = true;
        }
        ListenToTable();
    }
    using CasinoHub::ClientListener;

    void OnConnected(HubConnection& connection) override {
        CasinoHub::OnConnected(connection);
        EnterTheGame();
    }
    void OnChangeCurrency(int32_t /*currencyId*/) override { EnterTheGame(); }

    // "ClearBetting": fails only below 0.
    void ClearBetting(std::function<void(const CasinoPlayerClearBet&)> callback) {
        Ask<CasinoPlayerClearBet>("ClearBetting", {CasinoReplyRule::Fails::Negative}, std::move(callback));
    }
    // "FinishBetting": the whole reply, unchecked, goes to the table's ConfirmBetted.
    void FinnishBetting(std::function<void(const CasinoPlayerLeave&)> /*unused*/ = {}) {
        Call<CasinoResponse<CasinoPlayerLeave>>("FinishBetting", [this](CasinoResponse<CasinoPlayerLeave> reply) {
            if (Face* table = ConfirmTable()) table->ConfirmBetted(reply);
            else Platform::Log::Warning(TypeName() + ": no table for the FinishBetting reply");
        });
    }

    // The bound table controller, or none (never bound, or destroyed since).
    Face* Table() const { return manager_ && (!tracked_ || !life_.expired()) ? manager_ : nullptr; }

protected:
    // Where the "FinishBetting" reply goes: the bound table.
    virtual Face* ConfirmTable() const { return Table(); }
    // The hub's own pushes after "connectionChanged" and after "confirmBetting".
    virtual void ListenAfterConnectionChanged() {}
    virtual void ListenAfterConfirmBetting() {}
    virtual void OnConnectionChanged(Face& /*table*/) {}

    // Sends `method` with `args`; the reply's Result goes to `callback` when it passes `rule`.
    template <class T, class... A>
    void Ask(std::string_view method, CasinoReplyRule rule, std::function<void(const T&)> callback, const A&... args) {
        Call<CasinoResponse<T>>(
            method,
            [rule, callback = std::move(callback), name = std::string(method)](CasinoResponse<T> reply) {
                if (!rule.Check(reply.ErrorCode) || !callback) return;
                if (!reply.Result) {
                    Platform::Log::Warning("casino reply of " + name + " without its record");
                    return;
                }
                callback(*reply.Result);
            },
            args...);
    }

    // Registers `event` so that it reaches the bound table through `forward`.
    template <class... A, class F>
    void Forward(std::string_view event, F forward) {
        On<A...>(event, [this, forward, name = std::string(event)](A... args) {
            if (Face* table = Table()) forward(*table, std::move(args)...);
            else Platform::Log::Warning(TypeName() + ": no table for " + name);
        });
    }
    // An enveloped push whose Result goes to `op`, its code unread.
    template <class T>
    void ForwardResult(std::string_view event, void (Face::*op)(const T&)) {
        Forward<CasinoResponse<T>>(event, [op, name = std::string(event)](Face& table, CasinoResponse<T> envelope) {
            if (envelope.Result) (table.*op)(*envelope.Result);
            else Platform::Log::Warning("casino push " + name + " without its record");
        });
    }
    // Runs a table's routine on the table controller's own object when it is a component (so it
    // ends with the table), else on the hub.
    void RunRoutine(Face& table, Platform::Routine routine) {
        if (auto* component = dynamic_cast<Platform::Component*>(&table)) component->StartCoroutine(std::move(routine));
        else StartCoroutine(std::move(routine));
    }

private:
    void EnterTheGame() {
        EnterGame<RoomRecord>([this](CasinoResponse<RoomRecord> reply) {
            if (Face* table = Table()) table->EnterGame(reply);
            else Platform::Log::Warning(TypeName() + ": no table for the EnterGame reply");
        });
    }

    // The pushes, in the servers' order.
    void ListenToTable() {
        Forward<CasinoResponse<RoomRecord>>("roomData", [](Face& t, CasinoResponse<RoomRecord> e) { t.UpdateRoom(e, true); });
        ForwardResult<PlayerRecord>("joinRoom", &Face::PlayerJoin);
        Forward<std::string, std::string, std::string>(
            "recieveMessage", [](Face& t, std::string id, std::string name, std::string text) { t.GetChatMessage(id, name, text); });
        ForwardResult<CasinoPlayerLeave>("registerLeavingRoom", &Face::RegisterLeaveRoom);
        Forward<>("connectionChanged", [this](Face& t) { OnConnectionChanged(t); });
        ListenAfterConnectionChanged();
        ForwardResult<CasinoPlayerClearBet>("rejectBetting", &Face::ClearBetting);
        ForwardResult<BetRecord>("playerBet", &Face::PlayerBet);
        ForwardResult<CasinoPlayerClearBet>("clearBetting", &Face::ClearBetting);
        Forward<CasinoResponse<CasinoPlayerLeave>>("confirmBetting",
                                                   [](Face& t, CasinoResponse<CasinoPlayerLeave> e) { t.ConfirmBetted(e); });
        ListenAfterConfirmBetting();
        ForwardResult<std::vector<CasinoPlayerLeave>>("leaveRoom", &Face::PlayerLeave);
        Forward<>("playerOtherDevice", [this](Face& t) {
            if constexpr (requires { t.OtherDevidePlayer(); }) RunRoutine(t, t.OtherDevidePlayer());
            else RunRoutine(t, t.OtherDevicePlayer());
        });
    }

    Face* manager_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};
