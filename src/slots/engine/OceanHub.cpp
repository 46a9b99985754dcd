#include "slots/engine/OceanHub.h"

#include "slots/engine/OceanManager.h"

OceanHub::OceanHub() : LineListSlotHub(OceanJoingame, OceanResult, OceanJackpot, "UpdateJackPot") {}

void OceanHub::ClientListener() {
    ListenCommon();
    ListenDirect("UpdateSlotAccountInfo", &IOceanViewManager::UpdateSlotAccountInfo);
}

void OceanHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    if (auto gm = GameManager::Instance()) gm->HideLoading();
    SendHeld();
}

void OceanHub::SpinForTicket(int32_t roomId, int32_t, int32_t merchantId, std::function<void(bool)> callback) {
    SlotRequest request = SlotRequest::For(roomId);
    request.MerchantID = merchantId;
    CallBack("SpinForTicket", request, std::move(callback));
}
