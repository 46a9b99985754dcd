/*
 * Marks a tab selected or not; label and mark are optional, and the state is kept even without
 * them.
 */
#include "lobby/ButtonGameTypeModel.h"

#include "core/Utils.h"

void ButtonGameTypeModel::Enable(bool isEnable) {
    selected_ = isEnable;
    if (auto* label = Text.Get())
        label->SetColor(isEnable ? Utils::HexToColor("FFAE00FF").value_or(Platform::Color{1, 0.68f, 0, 1})
                                 : Platform::Color{1, 1, 1, 1});
    if (auto* mark = ImgSelected.Get()) mark->SetActive(isEnable);
}
