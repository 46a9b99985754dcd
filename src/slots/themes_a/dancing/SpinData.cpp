/*
 * Leaves the parsing to SlotPrizeLines::Read, passing CellCount as the bound for positions.
 */
#include "slots/themes_a/dancing/SpinData.h"

namespace Dancing::Model {

void SpinData::ConvertPrizeData(const std::string& prizeData, const std::string& positionData) {
    SlotPrizeLines::Read(prizeData, positionData, CellCount, PrizeLines);
}

}  // namespace Dancing::Model
