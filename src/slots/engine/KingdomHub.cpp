#include "slots/engine/KingdomHub.h"

#include "slots/engine/KingdomManager.h"

KingdomHub::KingdomHub() : LineListSlotHub(KingdomJoingame, KingdomSpinResult, KingdomGetJackpot, "UpdateJackPot") {}

void KingdomHub::ClientListener() { ListenCommon(); }

void KingdomHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    if (KingdomManager* root = KingdomManager::Instance().Get()) root->StartPlay();
    if (auto gm = GameManager::Instance()) gm->HideLoading();
    SendHeld();
}

void KingdomHub::SpinForTicket(int32_t roomId, int32_t, const std::string& lines, int32_t merchantId,
                               std::function<void(bool)> callback) {
    // A refused ticket spin is handled as a refused spin: the reels and any auto spin stop, then the
    // message; the callback (which takes a ticket off) runs only on success.
    CallSpinBack("SpinForTicket", Lined(roomId, lines, merchantId), std::move(callback));
}
