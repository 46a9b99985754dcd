#pragma once
// ViewContainer: the Gold Kingdom scene's panels, dialogs, buttons and texts that the theme's
// managers read (SlotViewContainer and the theme's own panels); the spin button's highlight shows
// while the button can be pressed.

#include "slots/themes_b/SlotViewContainer.h"

namespace RoruDozadodOvo::View {

class ViewContainer : public SlotViewContainer {
public:
    Object PanelBangThuong, ImgPlayTry, PanelMash, PanelMashAuto, PanelMashPlayTry, PrizeBg;
    Object ImgEffectButtonSpin;

    void On_BtnSpin() override {
        Clickable(BtnStartSpin, true);
        Show(ImgEffectButtonSpin, true);
    }
    void Off_BtnSpin() override {
        Clickable(BtnStartSpin, false);
        Show(ImgEffectButtonSpin, false);
    }
    std::string TypeName() const override { return "ViewContainer"; }
};

}  // namespace RoruDozadodOvo::View
