#include "slots/engine/DancingHub.h"

#include "slots/engine/DancingManager.h"

DancingHub::DancingHub() : LineCountSlotHub(DancingJoingame, DancingResult, DancingJackpot, "UpdateJackpot") {
    logSpinCode_ = true;
}

void DancingHub::ClientListener() {
    ListenCommon();
    ListenDirect("ResultAccumulateGame", &IDancingViewManager::ResultAccumulateGame, true);
    ListenDirect("UpdateSlotAccountInfo", &IDancingViewManager::UpdateSlotAccountInfo);
}

void DancingHub::PlayBonusGame(int32_t roomId, int32_t, int32_t itemId) {
    CallLogged("PlayBonusGame", Item(roomId, itemId), "bonus code:");
}

void DancingHub::PlayCrazyGame(int32_t roomId, int32_t, int32_t itemId, std::function<void()> refused) {
    CallMessage("PlayCrazyBonus", Item(roomId, itemId), std::move(refused));
}

void DancingHub::PlayCrazyGameAll(int32_t roomId, int32_t) { CallMessage("PlayCrazyBonusAll", SlotRequest::For(roomId)); }
