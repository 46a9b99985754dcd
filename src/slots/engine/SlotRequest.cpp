/*
 * Starts a request with its room and currency, using currency 1 without a GameManager.
 */
#include "slots/engine/SlotRequest.h"

#include "core/appcore/GameManager.h"

SlotRequest SlotRequest::For(int32_t roomId) {
    SlotRequest request;
    request.RoomID = roomId;
    auto gm = GameManager::Instance();
    request.CurrencyID = gm ? gm->CurrencyId : 1;
    return request;
}
