/*
 * Ties the loading overlay, the currency subscription and the room request gate to the life of the
 * connection. Init raises the overlay; OnConnected takes it down and subscribes; OnClosed and
 * Reset both drop the subscription through StopFollowing. ExitRoom takes a ticket from room_
 * before it calls, and its reply is checked against that ticket.
 */
#include "tables/framework/CasinoHub.h"

void CasinoHub::Init(const std::string& hubUrl) {
    BSignalRCore::Init(hubUrl);
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void CasinoHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    // A second connect would otherwise overwrite currency_ and leave the earlier handler
    // subscribed beside the new one.
    StopFollowing();
    currency_ = GameManager::OnChangeCurrency.Subscribe(this, [this](int32_t id) { OnChangeCurrency(id); });
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void CasinoHub::OnClosed(HubConnection& connection) {
    BSignalRCore::OnClosed(connection);
    StopFollowing();
    if (auto gm = GameManager::Instance()) gm->OnGameClosed();
}

void CasinoHub::Reset() {
    room_.Close();
    StopFollowing();
    BSignalRCore::Reset();
}

void CasinoHub::StopFollowing() {
    // Zero means not subscribed, so OnClosed followed by Reset unsubscribes only once.
    if (currency_) GameManager::OnChangeCurrency.Unsubscribe(currency_);
    currency_ = 0;
}

void CasinoHub::ExitRoom(std::function<void(CasinoResponse<CasinoPlayerLeave>)> callBackExitRoomSuccess) {
    const RequestGate::Ticket ticket = room_.Send(*this, RoomWait());
    // The reply can come after the hub is gone, so the lambda holds a handle instead of this.
    Platform::Handle<CasinoHub> self(this);
    Call<CasinoResponse<CasinoPlayerLeave>>("ExitRoom", [self, ticket, callBack = std::move(callBackExitRoomSuccess)](
                                                            CasinoResponse<CasinoPlayerLeave> reply) {
        CasinoHub* hub = self.Get();
        if (RequestGate::Arrived(hub ? &hub->room_ : nullptr, ticket) == RequestGate::Fate::Stale) return;
        if (callBack) callBack(std::move(reply));
    });
}

MessageContext::Deadline CasinoHub::RoomWait() {
    Platform::Handle<CasinoHub> self(this);
    return {.seconds = RoomDeadline, .wayOn = [self] {
                // The hub is looked up again when the deadline passes; one that is gone or no
                // longer IsInit asks nothing.
                if (CasinoHub* hub = self.Get(); hub && hub->IsInit) {
                    auto gm = GameManager::Instance();
                    hub->OnChangeCurrency(gm ? gm->CurrencyId : 1);
                }
            }};
}

void CasinoHub::ExitGame() { Call("ExitGame", {}); }

void CasinoHub::ClearBetting(std::function<void(CasinoResponse<CasinoPlayerClearBet>)> callBack) {
    Call<CasinoResponse<CasinoPlayerClearBet>>("ClearBetting", std::move(callBack));
}

void CasinoHub::FinishBetting(std::function<void(CasinoResponse<>)> callBackSuccess) {
    Call<CasinoResponse<>>("FinishBetting", std::move(callBackSuccess));
}

void CasinoHub::SendMessage(const std::string& chatcontend) { Call("SendMessage", {}, chatcontend); }
