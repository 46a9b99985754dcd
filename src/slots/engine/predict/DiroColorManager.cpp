/*
 * Shows a count of earned colours by swapping the sprites of a row of marks.
 */
#include "slots/engine/predict/DiroColorManager.h"

#include <algorithm>

#include "platform/engine/ui/Image.h"

void DiroColorManager::SetColor(int32_t color) {
    // Clamping before the cast stops a negative count from turning into a huge index: with 3
    // marks, -1 lights none and 5 lights all 3.
    const size_t lit = static_cast<size_t>(std::clamp<int32_t>(color, 0, static_cast<int32_t>(lsColor.size())));
    for (size_t i = 0; i < lit; ++i)
        if (auto* mark = lsColor[i].Get(); mark && i < lsActive.size()) mark->SetSprite(lsActive[i]);
}

void DiroColorManager::Reset() {
    for (size_t i = 0; i < lsColor.size(); ++i)
        if (auto* mark = lsColor[i].Get(); mark && i < lsInActive.size()) mark->SetSprite(lsInActive[i]);
}

int32_t DiroColorManager::Lit() const {
    int32_t lit = 0;
    // Counted from the sprites on show, as no count is stored.
    for (size_t i = 0; i < lsColor.size(); ++i)
        if (auto* mark = lsColor[i].Get(); mark && i < lsActive.size() && mark->GetSprite() == lsActive[i]) ++lit;
    return lit;
}

std::string DiroColorManager::Describe() const { return "lit=" + std::to_string(Lit()) + "/" + std::to_string(lsColor.size()); }
