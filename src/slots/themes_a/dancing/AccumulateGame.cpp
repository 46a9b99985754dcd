/*
 * Gives bounds-checked reads of the game's state: a missing list or an index out of range yields
 * nullptr or 0.
 */
#include "slots/themes_a/dancing/AccumulateGame.h"

#include <limits>

namespace Dancing::Model {

int32_t AccumulateItemsData::WholeMultiplier() const {
    const std::optional<int64_t> whole = Multiplier.Truncate();
    // Checked as 64-bit before the cast, which could not hold the value: 3,000,000,000 gives 0.
    if (!whole || *whole < std::numeric_limits<int32_t>::min() || *whole > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(*whole);
}

const Model::AccumulateItemsData* AccumulateGame::Item(int32_t index) const {
    if (!AccumulateItemsData || index < 0 || static_cast<size_t>(index) >= AccumulateItemsData->size()) return nullptr;
    // Points into the list itself, so it must not be kept once the list changes or the record
    // goes.
    return &(*AccumulateItemsData)[static_cast<size_t>(index)];
}

int32_t AccumulateGame::Selected(int32_t index) const {
    if (!SelectedItems || index < 0 || static_cast<size_t>(index) >= SelectedItems->size()) return 0;
    return (*SelectedItems)[static_cast<size_t>(index)];
}

}  // namespace Dancing::Model
