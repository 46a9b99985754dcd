#pragma once
// CasinoHub: the base of the casino tables' hub clients and of Catte's (one SignalR Core
// connection a game). It shows the loading overlay while connecting; once connected it follows
// the player's currency (the virtual OnChangeCurrency, which a game hub turns into "EnterGame")
// and hides the overlay. A game hub's OnConnected runs this one first, then EnterGame.
//
// Calls: "EnterGame" [currency id as int32] with the overlay until the reply; "EnterRoom"
// [room value int64, currency uint8], whose callback also gets the value and currency asked for
// (so an error still names the room); "ExitRoom", "ClearBetting" and "FinishBetting" with typed
// replies; "ExitGame" and "SendMessage" one-way. A call while not connected is dropped with
// "Hub error: <wire name>"; an invoke that fails or never gets a reply runs no callback. Replies
// and pushes travel in CasinoResponse; the base shows no error itself.
//
// "EnterGame", "EnterRoom" and "ExitRoom" ask which room the player sits in: one kind of request
// (RequestGate). An "EnterGame" answer after the player has picked a room or left one since is
// dropped (it would take him back to the picker); an answer of an earlier sign-in is dropped. A
// room entered or left that gets no answer within RoomDeadline tells the player and asks the
// state again ("EnterGame": the server's answer seats him or shows the picker).
//
// Closing: an unexpected close or error drops the currency subscription and tells the app core
// (GameManager::OnGameClosed: the failed reconnect panel). Leaving on purpose (ExitGame, then
// Reset) drops the subscription too, and the close it causes reaches nobody: no reconnect panel.

#include <cstdint>
#include <functional>
#include <string>

#include "core/MessageContext.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/ICasinoHub.h"
#include "net/hubs/HubRecords.h"
#include "platform/engine/core/Event.h"
#include "tables/framework/CasinoPlayerClearBet.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"

class CasinoHub : public ICasinoHub {
public:
    // How long entering or leaving a room waits for its answer.
    static constexpr double RoomDeadline = 10;

    void Init(const std::string& hubUrl) override;
    void OnConnected(HubConnection& connection) override;
    void OnClosed(HubConnection& connection) override;
    void Reset() override;
    // What a currency change does while connected; nothing here (game hubs enter the game again).
    virtual void OnChangeCurrency(int32_t /*currencyId*/) {}

    template <class T>
    void EnterGame(std::function<void(CasinoResponse<T>)> callBack);
    template <class T>
    void EnterRoom(int64_t roomValue, uint8_t currency,
                   std::function<void(CasinoResponse<T>, int64_t roomValue, uint8_t currency)> callBack);
    void ExitRoom(std::function<void(CasinoResponse<CasinoPlayerLeave>)> callBackExitRoomSuccess);
    void ExitGame() override;
    void ClearBetting(std::function<void(CasinoResponse<CasinoPlayerClearBet>)> callBack);
    void FinishBetting(std::function<void(CasinoResponse<>)> callBackSuccess);
    void SendMessage(const std::string& chatcontend);

    std::string TypeName() const override { return "CasinoHub"; }

protected:
    // The deadline of a room entered or left: the state asked again.
    MessageContext::Deadline RoomWait();
    RequestGate room_{"casino room"};

private:
    void StopFollowing();

    Platform::SubscriptionId currency_ = 0;
};

template <class T>
void CasinoHub::EnterGame(std::function<void(CasinoResponse<T>)> callBack) {
    auto gm = GameManager::Instance();
    if (gm) gm->ShowLoading();
    const RequestGate::Ticket ticket = room_.Send();
    Platform::Handle<CasinoHub> self(this);
    Call<CasinoResponse<T>>(
        "EnterGame",
        [self, ticket, callBack = std::move(callBack)](CasinoResponse<T> reply) {
            if (auto core = GameManager::Instance()) core->HideLoading();
            CasinoHub* hub = self.Get();
            if (!RequestGate::IsCurrent(hub ? &hub->room_ : nullptr, ticket)) return;
            if (callBack) callBack(std::move(reply));
        },
        static_cast<int32_t>(gm ? gm->CurrencyId : 1));
}

template <class T>
void CasinoHub::EnterRoom(int64_t roomValue, uint8_t currency,
                          std::function<void(CasinoResponse<T>, int64_t, uint8_t)> callBack) {
    const RequestGate::Ticket ticket = room_.Send(*this, RoomWait());
    Platform::Handle<CasinoHub> self(this);
    Call<CasinoResponse<T>>(
        "EnterRoom",
        [self, ticket, callBack = std::move(callBack), roomValue, currency](CasinoResponse<T> reply) {
            CasinoHub* hub = self.Get();
            // A room entered still counts when another request followed; one of an earlier
            // sign-in does not.
            if (RequestGate::Arrived(hub ? &hub->room_ : nullptr, ticket) == RequestGate::Fate::Stale) return;
            if (callBack) callBack(std::move(reply), roomValue, currency);
        },
        roomValue, currency);
}
