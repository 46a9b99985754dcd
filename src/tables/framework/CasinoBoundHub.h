#pragma once
// CasinoBoundHub<Face>: what every casino table hub with a bound controller shares over CasinoHub.
// It holds the table controller (bound by ClientListener right after Init, so the pushes are
// registered before the connection opens), enters the game on every connect and every currency
// change, sends calls whose replies it checks by a CasinoReplyRule, and forwards pushes to the
// bound table. It keeps no game state. A reply or push that does not read as its record, or an
// enveloped push without its record, is logged and skipped; so is one that arrives while no
// table is bound. Each family registers its own pushes in ListenToTable.
//
// Connecting runs CasinoHub's OnConnected, then "EnterGame" with the reply for the table; a
// currency change sends "EnterGame" again (the base takes GameManager::CurrencyId, which already
// holds the new id).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/ICasinoTable.h"

// How a reply's code is judged.
struct CasinoReplyRule {
    enum class Fails { NonZero, Negative };
    Fails fails = Fails::Negative;
    int64_t (*remap)(int64_t code) = nullptr;  // replaces an error code before it is judged and shown
    bool quiet = false;                         // an error is dropped without a toast

    // Remaps `code` in place; true when the reply passes.
    bool Passes(int64_t& code) const;
};

template <class Face>
class CasinoBoundHub : public CasinoHub {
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

    // The bound table controller, or none (never bound, or destroyed since).
    Face* Table() const { return manager_ && (!tracked_ || !life_.expired()) ? manager_ : nullptr; }

protected:
    // Registers the family's pushes, in the servers' order.
    virtual void ListenToTable() = 0;
    // Shows a reply's error code that is not quiet: a toast by default.
    virtual void ShowError(int64_t code) { ICasinoTableBase::ShowCasinoMessage(code); }

    // Sends `method` with `args`; the reply's Result goes to `callback` when it passes `rule`
    // (a missing callback ends the handling).
    template <class T, class... A>
    void Ask(std::string_view method, CasinoReplyRule rule, std::function<void(const T&)> callback, const A&... args) {
        Call<CasinoResponse<T>>(
            method,
            [this, rule, callback = std::move(callback), name = std::string(method)](CasinoResponse<T> reply) {
                if (!rule.Passes(reply.ErrorCode)) {
                    if (!rule.quiet) ShowError(reply.ErrorCode);
                    return;
                }
                if (!callback) return;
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
    // An enveloped push whose Result goes to `op`; with `onlyOnZero` a non-zero code drops it
    // silently, else the code is unread.
    template <class T>
    void ForwardResult(std::string_view event, void (Face::*op)(const T&), bool onlyOnZero = false) {
        Forward<CasinoResponse<T>>(event, [op, onlyOnZero, name = std::string(event)](Face& table,
                                                                                      CasinoResponse<T> envelope) {
            if (onlyOnZero && envelope.ErrorCode != 0) return;
            if (envelope.Result) (table.*op)(*envelope.Result);
            else Platform::Log::Warning("casino push " + name + " without its record");
        });
    }
    // Runs a table's routine on the hub's own object, which lives for the whole run of the app: the
    // routine outlives the table scene (closing the game after a sign-in elsewhere must still
    // happen when the scene goes first), so it looks the table up again after every pause.
    void RunRoutine(Face& /*table*/, Platform::Routine routine) { StartCoroutine(std::move(routine)); }

private:
    void EnterTheGame() {
        EnterGame<RoomRecord>([this](CasinoResponse<RoomRecord> reply) {
            if (Face* table = Table()) {
                if constexpr (requires { table->EnterGameResponse(reply); }) table->EnterGameResponse(reply);
                else table->EnterGame(reply);
            } else {
                Platform::Log::Warning(TypeName() + ": no table for the EnterGame reply");
            }
        });
    }

    Face* manager_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};
