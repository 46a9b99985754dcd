#include "tables/cards_shedding/tienlen/TLMNHub.h"

#include "core/appcore/TableHubRegistry.h"

using M = ITLMNManager;
using Platform::SignalR::Json;

void TLMNHub::Register() { TableHubRegistry::Register<TLMNHub>(EGame::TLMN); }

void TLMNHub::ClientListener(ITLMNManager& manager) {
    Bind(manager);
    Route("joinGame", &M::JoinGame);
    Route("playerJoin", &M::PlayerJoin);
    ListenPlayerLeave();
    ListenPlayerOtherDevice();
    Route("updateConnectionStatus", &M::UpdateConnectionStatus);
    Route("startGame", &M::StartGame);
    Route("danhBai", &M::DanhBai);
    Route("boLuot", &M::BoLuot);
    Route("allowChanNgay", &M::AllowChanNgay);
    Route("cancelChanNgay", &M::CancelChanNgay);
    Route("endRound", &M::EndRound);
    Route("startActionTimer", &M::StartActionTimer);
    Route("showResult", &M::ShowResult);
    Route("updateAccount", &M::UpdateAccount);
    ListenTableMessage();
    Route("error", &M::Error);
    Route("recieveMessage", &M::RecieveMessage);
    Route("stopHub", &M::StopHub);
    Route("forceLogout", &M::ForceLogout);
}

void TLMNHub::StartGame() { Call("StartGame", {}); }

void TLMNHub::DanhBai(const std::vector<int32_t>& cards) {
    Call<bool>("DanhBai", [this](bool ok) {
        if (auto* c = Manager()) c->DanhBaiConfirm(ok);
    }, cards);
}

void TLMNHub::BoLuot() { Call("BoLuot", {}); }

void TLMNHub::SortHandCards() {
    Call<std::vector<TienLenMienNam::Card>>("SortHandCards", [this](std::vector<TienLenMienNam::Card> cards) {
        if (auto* c = Manager()) c->SortingCard(cards);
    });
}
