/*
 * Switches a box between its closed picture and its prize picture, keeping IsOpen and _prize in
 * step with what is drawn.
 */
#include "slots/themes_a/dancing/CrazyObject.h"

#include "slots/themes_a/dancing/PickBoard.h"
#include "slots/themes_a/dancing/Ui.h"

namespace Dancing {

int CrazyObject::PictureIndex(int32_t prizeId, size_t count) {
    // The hundreds are dropped: with 12 pictures, 205 gives index 4, while 100 gives -1 and 113
    // gives 12, one past the end, so both return -1.
    const int32_t index = prizeId % 100 - 1;
    return index >= 0 && static_cast<size_t>(index) < count ? index : -1;
}

void CrazyObject::SetItem(int32_t prizeId, const std::vector<Platform::SpritePtr>& prizes) {
    // Opened first, so the closed picture goes even when ImgItem is gone.
    Open();
    _prize = PictureIndex(prizeId, prizes.size());
    Platform::Image* item = ImgItem.Get();
    if (!item) return;
    if (_prize >= 0) item->SetSprite(prizes[static_cast<size_t>(_prize)]);
    item->GetGameObject()->SetActive(_prize >= 0);
}

void CrazyObject::Open() {
    IsOpen = true;
    Ui::SetShown(ImgBox, false);
}

void CrazyObject::SetSpriteBox(const std::vector<Platform::SpritePtr>& boxes) { PickBoard::RandomPicture(ImgBox, boxes, 3); }

void CrazyObject::Reset() {
    IsOpen = false;
    _prize = -1;
    Ui::SetShown(ImgBox, true);
    Ui::SetShown(ImgItem, false);
}

std::string CrazyObject::Describe() const {
    return "box " + std::to_string(Id) + (IsOpen ? " open" : "") +
           (_prize >= 0 ? " prize " + std::to_string(_prize) : "");
}

}  // namespace Dancing
