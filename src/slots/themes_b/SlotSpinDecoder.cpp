/*
 * Decodes a spin record's texts in place. DecodeSpinResult empties both lists first, because the
 * prize reader appends, then reads the cells and the prize lines and checks the symbol range. On
 * failure it empties them again, since either reader can leave partial output behind.
 */
#include "slots/themes_b/SlotSpinDecoder.h"

#include <string_view>
#include <vector>

#include "core/Utils.h"
#include "slots/engine/SlotPrizeLines.h"

namespace SlotSpinDecoder {

bool ConvertSlot(SlotModel::LineListSpinData& spin, const std::string& slots) {
    return Utils::ConvertSlot(slots, spin.listSlot, CellCount);
}

bool ConvertPrizeData(SlotModel::LineListSpinData& spin, const std::string& prizeData, const std::string& positionData) {
    if (prizeData.empty() && positionData.empty()) return true;
    const auto prizes = SlotPrizeLines::Segments(prizeData);
    const auto positions = SlotPrizeLines::Segments(positionData);
    for (size_t i = 0; i < prizes.size(); ++i) {
        SlotModel::LineListPrizeInfo info;
        if (!prizes[i].empty()) {
            // Line id, prize id and value; fields after the third are the server's own.
            std::vector<int32_t> fields;
            // The size test comes before positions[i] is read: with two prize entries and one
            // position entry, i = 1 returns false here instead of reading past the end.
            if (!Utils::ConvertSlot(prizes[i], fields, 3) || i >= positions.size()) return false;
            auto cells = Utils::ConvertLines(positions[i]);
            if (!cells) return false;
            info.LineID = fields[0];
            info.PrizeID = fields[1];
            info.PrizeValue = fields[2];
            info.Items = std::move(*cells);
        }
        spin.PrizeInfos.push_back(std::move(info));
    }
    return true;
}

bool DecodeSpinResult(SlotModel::LineListSpinData& spin) {
    spin.listSlot.clear();
    spin.PrizeInfos.clear();
    bool sound = ConvertSlot(spin, spin.SlotsData) && static_cast<int>(spin.listSlot.size()) == CellCount &&
                 ConvertPrizeData(spin, spin.PrizesData, spin.PositionData);
    // Testing sound first keeps an earlier failure: an id of 0 or 8 fails the result, and later
    // good ids cannot restore it.
    for (int32_t id : spin.listSlot) sound = sound && id >= 1 && id <= MaxSymbol;
    if (!sound) {
        spin.listSlot.clear();
        spin.PrizeInfos.clear();
    }
    return sound;
}

}  // namespace SlotSpinDecoder
