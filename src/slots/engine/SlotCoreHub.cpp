#include "slots/engine/SlotCoreHub.h"

std::string SlotErrorName(int32_t code) {
    switch (static_cast<ESlotErrorCode>(code)) {
        case ESlotErrorCode::SlotNotEnoughBalance: return "SlotNotEnoughBalance";
        case ESlotErrorCode::SlotPlayerNotExisted: return "SlotPlayerNotExisted";
        case ESlotErrorCode::SlotRoomUnvarible: return "SlotRoomUnvarible";
        case ESlotErrorCode::SlotHaveNotBonus: return "SlotHaveNotBonus";
        case ESlotErrorCode::SlotItemBonusOpened: return "SlotItemBonusOpened";
        case ESlotErrorCode::SlotSpinTooFast: return "SlotSpinTooFast";
        case ESlotErrorCode::SlotConnectionFromOtherDevice: return "SlotConnectionFromOtherDevice";
    }
    return std::to_string(code);
}
