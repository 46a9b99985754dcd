/*
 * Displays one pick item by switching child objects on and off. Init looks the parts up by name
 * and ends in Reset's closed state; Open swaps the icon for the selection, and SetPrize fills the
 * plate. Those two touch different parts, so either may come first, and Reset undoes both.
 */
#include "slots/themes_b/ocean/BonusItem2.h"

#include "slots/themes_b/SlotBonusItem.h"
#include "slots/themes_b/SlotViewContainer.h"

namespace Ocean {

void BonusItem2::Init() {
    Platform::GameObject* self = GetGameObject();
    ImgIcon = self->Find("ImgIcon");
    ImgSelect = self->Find("ImgSelect");
    ImgPrizeBg = self->Find("ImgPrize");
    Platform::GameObject* text = self->Find("ImgPrize/TxtPrizeValue");
    TxtPrize = text ? text->GetComponent<Platform::Text>() : nullptr;
    Reset();
}

void BonusItem2::Reset() {
    SlotViewContainer::SetText(TxtPrize, "");
    SlotViewContainer::Show(ImgSelect, false);
    SlotViewContainer::Show(ImgIcon, true);
    SlotViewContainer::Show(ImgPrizeBg, false);
}

void BonusItem2::Open() {
    SlotViewContainer::Show(ImgSelect, true);
    SlotViewContainer::Show(ImgIcon, false);
}

void BonusItem2::SetPrize(int64_t value) {
    SlotViewContainer::Show(ImgPrizeBg, true);
    SlotViewContainer::SetText(TxtPrize, SlotBonusItem::FormatString(value));
}

// A picked item whose plate shows reads "picked" followed by the plate's text.
std::string BonusItem2::Describe() const {
    std::string s = SlotViewContainer::Shown(ImgSelect) ? "picked" : "closed";
    if (SlotViewContainer::Shown(ImgPrizeBg) && TxtPrize) s += " " + TxtPrize->GetText();
    return s;
}

}  // namespace Ocean
