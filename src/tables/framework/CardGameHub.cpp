/*
 * Sends a card game's lobby and room calls and keeps up what must run between connect and close.
 * OnConnected sets up the currency subscription and the ping timer, and StopFollowing takes both
 * down on close, on reset and ahead of a new setup. Calls whose caller wants to hear about the
 * write go through SendReported, the others through Call. ListenMessage sends one push to the
 * lobby or the table, whichever shows when it arrives.
 */
#include "tables/framework/CardGameHub.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/hubs/HubRecords.h"
#include "net/hubs/MessageObj.h"
#include "tables/framework/ChooseRoomManager.h"

using Platform::SignalR::HubConnectionState;
using Platform::SignalR::Json;

template <class... A>
void CardGameHub::SendReported(const char* method, std::function<void(bool)> sent, const A&... args) {
    // This return does not run `sent`, so a false in LeaveGame's callback means a failed write,
    // not a missing connection; a caller must not wait for an answer here.
    if (!_hub || _hub->State() != HubConnectionState::Connected) {
        Platform::Log::Warning(std::string("Hub error: ") + method);
        return;
    }
    _hub->Send(method, Platform::SignalR::Arguments(args...), std::move(sent));
}

void CardGameHub::Init(const std::string& hubUrl) {
    BSignalRCore::Init(hubUrl);
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void CardGameHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    // A connect that follows another without a close would overwrite `currency_` and lose the id
    // needed to unsubscribe, leaving two handlers that both enter the lobby.
    StopFollowing();
    currency_ = GameManager::OnChangeCurrency.Subscribe(this, [this](int32_t id) { OnChangeCurrency(id); });
    auto gm = GameManager::Instance();
    if (gm) gm->HideLoading();
    // Currency 1 is the fallback while there is no GameManager.
    EnterLobby(gm ? gm->CurrencyId : 1);
    PingPong();
    // The first delay is a whole PingPeriod too, so the direct call above gives the ping at 0 s
    // and the timer those at 30 s, 60 s and so on.
    InvokeRepeating(PingTimer, PingPeriod, PingPeriod, [this] { PingPong(); });
}

void CardGameHub::OnClosed(HubConnection& connection) {
    BSignalRCore::OnClosed(connection);
    StopFollowing();
    if (auto gm = GameManager::Instance()) gm->OnGameClosed();
}

void CardGameHub::Reset() {
    // Runs before the base reset so that neither a ping nor a currency change can send during it.
    StopFollowing();
    BSignalRCore::Reset();
}

void CardGameHub::StopFollowing() {
    // An id of 0 stands for no subscription, so a repeated call, such as Reset after OnClosed,
    // skips the unsubscribe.
    if (currency_) GameManager::OnChangeCurrency.Unsubscribe(currency_);
    currency_ = 0;
    CancelInvoke(PingTimer);
}

void CardGameHub::OnChangeCurrency(int32_t currencyId) {
    if (IsInit) EnterLobby(currencyId);
}

void CardGameHub::PingPong() { Call("PingPong", {}); }
void CardGameHub::EnterLobby(int32_t currencyId) { Call("EnterLobby", {}, currencyId); }
void CardGameHub::ExitLobby() { Call("ExitLobby", {}); }
void CardGameHub::PlayNow(int32_t minBet, uint8_t moneyType) { Call("PlayNow", {}, minBet, moneyType); }
void CardGameHub::PlayNow(int32_t minBet, uint8_t moneyType, int64_t buyin, bool isAuto) {
    Call("PlayNow", {}, minBet, moneyType, buyin, isAuto);
}

void CardGameHub::BuyChips(int64_t chips, bool isAuto, std::function<void()> callBack) {
    // A failed write is swallowed here, unlike in LeaveGame, which passes both results on.
    SendReported("BuyIn", [callBack = std::move(callBack)](bool sent) { if (sent && callBack) callBack(); }, chips, isAuto);
}

void CardGameHub::BuyChips(int32_t minBet, uint8_t moneyType, int64_t buyin, bool isAuto, std::function<void()> callBack) {
    // Shares the wire name "BuyIn" with the overload above; the call differs by its four arguments
    // instead of two.
    SendReported("BuyIn", [callBack = std::move(callBack)](bool sent) { if (sent && callBack) callBack(); }, minBet,
                 moneyType, buyin, isAuto);
}

void CardGameHub::CreateRoom(int32_t minBet, uint8_t moneyType, uint8_t gameRule, const std::string& password, bool solo) {
    Call("CreateRoom", {}, minBet, moneyType, gameRule, password, solo);
}

void CardGameHub::JoinRoom(const std::string& roomName, const std::string& password) {
    Call("JoinRoom", {}, roomName, password);
}

void CardGameHub::LeaveGame(std::function<void(bool)> callBack) {
    SendReported("LeaveGame", [callBack = std::move(callBack)](bool sent) { if (callBack) callBack(sent); });
}

void CardGameHub::UnregisterLeaveRoom() { Call("UnregisterLeaveRoom", {}); }
void CardGameHub::SendMessage(const std::string& message) { Call("SendMessage", {}, message); }

std::string CardGameHub::MessageText(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return Platform::SignalR::FromJson<MessageObj>(value).MappedText();
}

void CardGameHub::ListenMessage(std::function<void(const std::string&, int32_t)> atTable) {
    On<Json, int32_t>("message", [atTable = std::move(atTable)](Json value, int32_t seconds) {
        // Converted first, so a value that does not convert throws before the overlay or the table
        // is touched.
        const std::string text = MessageText(value);
        auto gm = GameManager::Instance();
        if (gm && gm->IsInLobby) {
            // In the lobby a notice is the hub's answer to a seat asked (a refusal).
            if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->SeatAnswered();
            gm->HideLoading();
            gm->ShowMessage(text, static_cast<float>(seconds));
        } else if (atTable) {
            atTable(text, seconds);
        }
    });
}
