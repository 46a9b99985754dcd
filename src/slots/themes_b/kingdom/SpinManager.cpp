/*
 * Builds the grid of cells from scene names and answers the hooks of the spin cycle: the image of
 * a cell, the look of a turning column, the spin sound, and who is told of a stop or a time-out.
 * ListItem is indexed row by row, and Start has to fill it before CellImage can return an image.
 */
#include "slots/themes_b/kingdom/SpinManager.h"

#include "core/VerrinLocalization.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

void SpinManager::Start() {
    Instance = this;
    // The cells by name: "Container/Col<c>/PrimaryObject/ImageItem<r>", row by row.
    Platform::GameObject* self = GetGameObject();
    for (int c = 0; c < Columns; ++c) {
        Platform::GameObject* column = self->Find("Container/Col" + std::to_string(c + 1));
        if (!column) continue;
        _column[c] = column;
        _primaryObj[c] = column->Find("PrimaryObject");
        _secondaryObj[c] = column->Find("SecondaryObject");
        // The blur picture is taken from the first child; without children the handle stays empty.
        if (auto* secondary = _secondaryObj[c].Get(); secondary && !secondary->Children().empty())
            _listImageBlur[c] = secondary->Children().front()->GetComponent<Platform::Image>();
    }
    // Sized in full first, so a cell that is not found leaves an empty handle at its own index and
    // does not shift the ones after it.
    ListItem.assign(Cells, {});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < Columns; ++c) {
            Platform::GameObject* primary = _primaryObj[c].Get();
            Platform::GameObject* cell = primary ? primary->Find("ImageItem" + std::to_string(r + 1)) : nullptr;
            if (!cell) continue;
            auto* item = cell->GetComponent<SpinItemScript>();
            // With r = 1 and c = 2 the index is Columns + 2, the third cell of the second row. A
            // cell without the script is given one.
            ListItem[r * Columns + c] = item ? item : cell->AddComponent<SpinItemScript>();
        }
    }
    ReadTimeOut(SlotGame::KINGDOM);
}

Platform::Image* SpinManager::CellImage(int cell) const {
    // Also covers a call made before Start, when the list is still empty.
    if (cell < 0 || static_cast<size_t>(cell) >= ListItem.size()) return nullptr;
    SpinItemScript* item = ListItem[static_cast<size_t>(cell)].Get();
    return item ? item->GetGameObject()->GetComponent<Platform::Image>() : nullptr;
}

void SpinManager::SetColumnSpinning(int column, bool spinning) {
    if (auto* still = _primaryObj[column].Get()) still->SetActive(!spinning);
    if (auto* blur = _secondaryObj[column].Get()) blur->SetActive(spinning);
}

void SpinManager::PlaySpinSound() {
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin);
}

void SpinManager::OnReelsStopped() {
    if (ViewManager* view = View.Get()) view->OnSpinDone();
}

void SpinManager::OnSpinTimedOut() {
    // The spin is given up: its reels come to rest (an auto series only stops at the room
    // screen's call and would otherwise leave them turning for a result no longer awaited).
    ForceStopSpin();
    // The root hears of the time-out before the menu leaves for the room screen.
    if (KingdomManager* root = KingdomManager::Instance().Get()) root->SpinTimedOut();
    if (IKingdomMenu* menu = Menu.Get()) menu->BackToSelectRoom();
}

}  // namespace RoruDozadodOvo
