#include "tables/framework/CasinoHub.h"

void CasinoHub::Init(const std::string& hubUrl) {
    BSignalRCore::Init(hubUrl);
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void CasinoHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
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
    StopFollowing();
    BSignalRCore::Reset();
}

void CasinoHub::StopFollowing() {
    if (currency_) GameManager::OnChangeCurrency.Unsubscribe(currency_);
    currency_ = 0;
}

void CasinoHub::ExitRoom(std::function<void(CasinoResponse<CasinoPlayerLeave>)> callBackExitRoomSuccess) {
    Call<CasinoResponse<CasinoPlayerLeave>>("ExitRoom", std::move(callBackExitRoomSuccess));
}

void CasinoHub::ExitGame() { Call("ExitGame", {}); }

void CasinoHub::ClearBetting(std::function<void(CasinoResponse<CasinoPlayerClearBet>)> callBack) {
    Call<CasinoResponse<CasinoPlayerClearBet>>("ClearBetting", std::move(callBack));
}

void CasinoHub::FinishBetting(std::function<void(CasinoResponse<>)> callBackSuccess) {
    Call<CasinoResponse<>>("FinishBetting", std::move(callBackSuccess));
}

void CasinoHub::SendMessage(const std::string& chatcontend) { Call("SendMessage", {}, chatcontend); }
