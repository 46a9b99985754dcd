#pragma once
// SlotSpinDecoder: turns a second-family spin result's texts into the symbol grid and the winning
// lines, and checks the whole result before any part of the theme uses it. A result is sound when
// SlotsData gives 15 symbol ids 1..7 (pieces after the fifteenth are ignored) and every non-empty
// PrizesData entry has three numbers and a PositionData entry at the same index. A position outside
// 1..15 keeps the result: the win display shows the first cell for it. An empty prize entry (a
// trailing ";") is a line of zeros without cells.

#include <string>

#include "slots/engine/SlotThemeModels.h"

namespace SlotSpinDecoder {

constexpr int CellCount = 15;
constexpr int MaxSymbol = 7;

// Fills spin.listSlot from `slots`; an empty text leaves it empty. False when a piece is missing
// or not a number (the pieces read so far stay).
bool ConvertSlot(SlotModel::LineListSpinData& spin, const std::string& slots);
// Fills spin.PrizeInfos, one entry per ";"-piece of `prizeData`; both texts empty give none.
// False on a malformed entry (nothing past the lists it has is read).
bool ConvertPrizeData(SlotModel::LineListSpinData& spin, const std::string& prizeData, const std::string& positionData);
// Both decoders, then the checks above. On false the decoded lists are emptied: nothing of a
// result that fails may reach the reels or the win display.
bool DecodeSpinResult(SlotModel::LineListSpinData& spin);

}  // namespace SlotSpinDecoder
