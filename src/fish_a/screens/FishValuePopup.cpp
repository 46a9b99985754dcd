/*
 * Writes fish values into texts by position, stopping at the shorter list and skipping texts that
 * are gone.
 */
#include "fish_a/screens/FishValuePopup.h"

#include <string>

namespace Vurev {

void FishValuePopup::UpdateListFishValue(const std::vector<int32_t>& values) {
    for (size_t k = 0; k < fishValue.size() && k < values.size(); ++k)
        if (Platform::Text* text = fishValue[k].Get()) text->SetText(std::to_string(values[k]));
}

}  // namespace Vurev
