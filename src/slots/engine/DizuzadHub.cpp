#include "slots/engine/DizuzadHub.h"

#include "slots/engine/DizuzadManager.h"

DizuzadHub::DizuzadHub() : LineCountSlotHub(DizuzadJoingame, DizuzadResult, DizuzadJackpot, "UpdateJackpot") {}

void DizuzadHub::ClientListener() {
    ListenCommon();
    ListenDirect("ResultAccumulateGame", &IDizuzadViewManager::ResultAccumulateGame);
    ListenDirect("ResultX2Game", &IDizuzadViewManager::ResultX2Game);
}

void DizuzadHub::PlayX2Game(int32_t roomId, int32_t, int32_t merchantId) {
    SlotRequest request = SlotRequest::For(roomId);
    request.MerchantID = merchantId;
    CallMessage("PlayX2Game", request);
}

void DizuzadHub::StopX2Game(int32_t roomId, int32_t, int32_t merchantId) {
    SlotRequest request = SlotRequest::For(roomId);
    request.MerchantID = merchantId;
    CallLogged("StopX2Game", request, "X2Stop:");
}

void DizuzadHub::PlayBonusGame(int32_t roomId, int32_t, int32_t itemId) { CallMessage("PlayBonusGame", Item(roomId, itemId)); }
