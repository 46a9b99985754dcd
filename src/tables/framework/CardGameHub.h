#pragma once
// CardGameHub: the base of the turn-based card games' hub clients (one SignalR Core connection a
// game). It shows the loading overlay while connecting; once connected it follows the player's
// currency, hides the overlay, enters the game's lobby ("EnterLobby" with the currency) and keeps
// the connection alive with "PingPong" at once and every 30 s, so the wire order is EnterLobby,
// PingPong. A currency change while connected enters the lobby again with the new currency.
//
// Every call is a one-way send; outcomes come back as pushes the game hubs register. A call made
// while not connected is dropped with "Hub error: <wire name>" and runs no callback.
//
// Closing: an unexpected close or error stops the pings, drops the currency subscription and
// tells the app core (GameManager::OnGameClosed: the failed reconnect panel). Leaving on purpose
// (ExitLobby, then Reset) stops the pings and drops the subscription too, but the close it causes
// reaches nobody, so no reconnect panel shows. There is no reconnection of its own.

#include <cstdint>
#include <functional>
#include <string>

#include "core/appcore/ICardGameHub.h"
#include "platform/engine/core/Event.h"

class CardGameHub : public ICardGameHub {
public:
    static constexpr double PingPeriod = 30;
    // The name of the repeating "PingPong" timer on this component.
    static constexpr const char* PingTimer = "PingPong";

    void Init(const std::string& hubUrl) override;
    void OnConnected(HubConnection& connection) override;
    void OnClosed(HubConnection& connection) override;
    void Reset() override;

    // Enters the lobby again with `currencyId` while connected; nothing otherwise.
    void OnChangeCurrency(int32_t currencyId);

    void PingPong();
    void EnterLobby(int32_t currencyId);
    void ExitLobby() override;
    void PlayNow(int32_t minBet, uint8_t moneyType);
    void PlayNow(int32_t minBet, uint8_t moneyType, int64_t buyin, bool isAuto);
    // "BuyIn"; `callBack` runs once the transport has written the call.
    void BuyChips(int64_t chips, bool isAuto, std::function<void()> callBack);
    void BuyChips(int32_t minBet, uint8_t moneyType, int64_t buyin, bool isAuto, std::function<void()> callBack);
    void CreateRoom(int32_t minBet, uint8_t moneyType, uint8_t gameRule, const std::string& password, bool solo);
    void JoinRoom(const std::string& roomName, const std::string& password);
    // "LeaveGame" (register to leave at the end of the hand); `callBack` learns whether the
    // transport wrote it.
    void LeaveGame(std::function<void(bool)> callBack);
    void UnregisterLeaveRoom();
    void SendMessage(const std::string& message);

    // The text of a "message" push value: a string as it is, an object's Code and Prms through
    // Utils::MappingMessage, absent or null empty. Other values do not convert (ConversionError).
    static std::string MessageText(const Platform::SignalR::Json& value);

    std::string TypeName() const override { return "CardGameHub"; }

    // Registers the "message" push every card game shares: while the lobby view shows
    // (GameManager::IsInLobby) the loading overlay is hidden and the text toasted for the pushed
    // seconds; at a table it goes to `atTable`. Game hubs call it from their ClientListener.
    void ListenMessage(std::function<void(const std::string& text, int32_t seconds)> atTable);

protected:

private:
    // A one-way send whose write is reported to `sent`; dropped with the log line while not
    // connected.
    template <class... A>
    void SendReported(const char* method, std::function<void(bool)> sent, const A&... args);
    void StopFollowing();

    Platform::SubscriptionId currency_ = 0;
};
