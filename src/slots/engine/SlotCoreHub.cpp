/*
 * Turns slot error codes into names for debug lines and reads the spin id of both result shapes,
 * so that the hub can recognise a result that comes twice.
 */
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
    // A code outside the enum, such as 7, comes back as its own digits.
    return std::to_string(code);
}

int64_t SlotSpinId(const SlotModel::LineListPlayer& result) { return result.SpinData.SpinID; }

int64_t SlotSpinId(const SlotModel::LineCountPlayer& result) {
    // An id of 0 switches off the hub's repeat check, which needs an id above 0, so a result
    // without a readable id still gets through.
    if (result.Source.GetKind() != Platform::Json::Raw::Kind::Object) return 0;
    const nlohmann::ordered_json tree = result.Source.Tree();
    const auto spin = tree.find("SpinData");
    if (spin == tree.end() || !spin->is_object()) return 0;
    const auto id = spin->find("SpinID");
    // An id sent as text or with a fraction counts as none.
    return id != spin->end() && id->is_number_integer() ? id->get<int64_t>() : 0;
}
