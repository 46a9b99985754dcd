#pragma once
// CardTableHub: the card-hub base of the Poker, Mau Binh, Ba Cay and Tien Len hubs. It binds the
// hub to the table controller of the scene that is starting (each scene entry binds anew: every
// push handler is replaced, never added twice, and a controller whose scene has ended gets
// nothing), routes a push to a controller operation of the same arguments, and handles the pushes
// the games share: "playerLeave", "message" and "playerOtherDevice".
//
// A push whose arguments do not convert is logged with its name and dropped whole, before the
// controller sees any of it; the connection and later pushes go on.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/hubs/HubRecords.h"
#include "platform/engine/core/Object.h"
#include "tables/framework/ICardTableController.h"
#include "tables/framework/CardGameHub.h"

class CardTableHub : public CardGameHub {
public:
    // The text of a server notice ("playerLeave" reason, "playerMessage"): empty for null, else
    // the value read as a MessageObj and mapped by its Code and Prms alone. Other values do not
    // convert (ConversionError).
    static std::string NoticeText(const Platform::SignalR::Json& reason);

    std::string TypeName() const override { return "CardTableHub"; }

protected:
    // Binds `controller` (a scene component) as the receiver of every push from now on.
    void Bind(ICardTableController& controller);
    // The bound controller as face I while its scene lives; none otherwise.
    template <class I>
    I* Controller() const {
        if (!controller_ || (bound_ && !life_.IsAlive())) return nullptr;
        return dynamic_cast<I*>(controller_);
    }

    // Registers `handler` for `event` in place of any handler it had on this connection.
    template <class... A>
    void Listen(std::string_view event, std::type_identity_t<std::function<void(A...)>> handler) {
        if (!_hub) return;
        _hub->Off(event);
        On<A...>(event, std::move(handler));
    }
    // Routes `event` to the bound controller's operation `op`, the arguments converted to its
    // parameter types in order.
    template <class I, class... P>
    void Route(std::string_view event, void (I::*op)(P...)) {
        Listen<std::remove_cvref_t<P>...>(event, [this, op](std::remove_cvref_t<P>... args) {
            if (auto* c = Controller<I>()) (c->*op)(args...);
        });
    }

    // The opening pushes of Mau Binh and Ba Cay, in their order: "joinGame", "playerJoin",
    // "playerOtherDevice", "playerLeave", "updateConnectionStatus".
    template <class I>
    void ListenTableEntry() {
        Route("joinGame", &I::JoinGame);
        Route("playerJoin", &I::PlayerJoin);
        ListenPlayerOtherDevice();
        ListenPlayerLeave();
        Route("updateConnectionStatus", &I::UpdateConnectionStatus);
    }

    // The shared pushes, each registered where its game's order puts it.
    void ListenPlayerLeave();
    void ListenPlayerOtherDevice();
    void ListenTableMessage();

private:
    ICardTableController* controller_ = nullptr;
    bool bound_ = false;  // the controller is an engine object whose life is tracked
    Platform::Handle<Platform::Object> life_;
};
