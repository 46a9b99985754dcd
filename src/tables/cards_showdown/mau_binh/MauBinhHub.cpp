/*
 * Ties the hub's method names to the table controller: each push name is routed to one controller
 * method, and the table's own actions go out as calls by name.
 */
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"

using M = IMauBinhNewManager;

void MauBinhHub::ClientListener(IMauBinhNewManager& manager) {
    Bind(manager);
    ListenTableEntry<M>();
    Route("startGame", &M::StartGame);
    Route("haBai", &M::HaBai);
    Route("startActionTimer", &M::StartActionTimer);
    Route("showResult", &M::ShowAllResult);
    Route("stopActionTimer", &M::StopActionTimer);
    Route("checkSortChi", &M::CheckSortChi);
    Route("ketThuc", &M::KetThuc);
    Route("updateGameSession", &M::UpdateGameSession);
    Route("updateAccount", &M::UpdateAccount);
    ListenTableMessage();
    Route("error", &M::Error);
    Route("recieveMessage", &M::ReceiveMessage);
    Route("stopHub", &M::StopHub);
    Route("forceLogout", &M::ForceLogout);
}

void MauBinhHub::StartGame() { Call("StartGame", {}); }
void MauBinhHub::CheckChi(const std::vector<int32_t>& cardValues) { Call("CheckChi", {}, cardValues); }

void MauBinhHub::KetThuc(const std::vector<int32_t>& cardValues) {
    // The list is copied into the callback because the caller's values may change before the
    // reply. The controller is looked up again then, since its scene may have closed meanwhile.
    Call<bool>("KetThuc", [this, sent = cardValues](bool accepted) {
        if (!accepted) return;
        if (auto* table = Manager())
            if (auto* seat = table->PlayerManager(0)) seat->SortFinish(sent);
    }, cardValues);
}
