#pragma once
// ViewContainer: the Ocean scene's panels, dialogs, buttons and texts that the theme's managers
// read (SlotViewContainer and the theme's own); the spin button's highlight shows while a spin
// cannot be pressed and hides when it can.

#include "slots/themes_b/SlotViewContainer.h"

namespace Ocean::View {

class ViewContainer : public SlotViewContainer {
public:
    Object ImgSpinEffect, ImgPrizeBg;

    void On_BtnSpin() override {
        Show(ImgSpinEffect, false);
        Clickable(BtnStartSpin, true);
    }
    void Off_BtnSpin() override {
        Show(ImgSpinEffect, true);
        Clickable(BtnStartSpin, false);
    }
    std::string TypeName() const override { return "ViewContainer"; }
};

}  // namespace Ocean::View
