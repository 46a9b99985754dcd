/*
 * Turns the hub's symbol and prize strings into lists and checks symbol ids against the range 1 to
 * SymbolCount.
 */
#include "slots/themes_a/dizuzad/SpinData.h"

#include "core/Utils.h"

namespace Dizuzad::Model {

namespace {

bool IsSymbol(int32_t id) { return id >= 1 && id <= SpinData::SymbolCount; }

}  // namespace

bool SpinData::ConvertSlot(const std::string& slots) {
    if (slots.empty()) return true;
    const size_t before = Slots.size();
    if (!Utils::ConvertSlot(slots, Slots, CellCount)) return false;
    // Checks only the ids this call appended, from index before on; when one is invalid, such as
    // 12, the result is false but the new ids stay in Slots.
    for (size_t i = before; i < Slots.size(); ++i)
        if (!IsSymbol(Slots[i])) return false;
    return true;
}

void SpinData::ConvertPrizeData(const std::string& PrizeData, const std::string& PositionData) {
    SlotPrizeLines::Read(PrizeData, PositionData, CellCount, PrizeLines);
}

bool SpinData::IsFullWindow(const std::vector<int32_t>& slots) {
    if (slots.size() != static_cast<size_t>(CellCount)) return false;
    for (int32_t id : slots)
        if (!IsSymbol(id)) return false;
    return true;
}

}  // namespace Dizuzad::Model
