#pragma once
// The Ocean theme's records beyond the second family's join and spin records: one bonus step (also
// the payload of "ResultBonusGame") and the grid accessor of a decoded spin.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "slots/engine/SlotThemeModels.h"

namespace Ocean::Model {

using SlotAccountInfo = SlotModel::LineListSlotInfo;
using PrizeInfo = SlotModel::LineListPrizeInfo;

struct BonusGameData {
    int32_t Step = 0;
    int32_t PrizeID = 0;
    int32_t Multiplier = 0;
    int32_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(Step, PrizeID, Multiplier, PrizeValue)
};

// The symbol at row 0..2 and column 0..4 of the decoded grid; 1 outside it.
inline int32_t GetSlot(const SpinData& spin, int row, int col) {
    const long index = static_cast<long>(row) * 5 + col;
    if (row < 0 || col < 0 || col >= 5 || index >= static_cast<long>(spin.listSlot.size())) return 1;
    return spin.listSlot[static_cast<size_t>(index)];
}

}  // namespace Ocean::Model
