#pragma once
// SlotNormalSpinView<Root, Normal>: a first-family theme's normal-play sub-game over its normal
// game's manager (Normal, reached as Root::CurrentView()->Normal). It registers as the root's
// normal spin when the screen starts; showing it starts the normal game and hiding it stops it;
// pausing it ends the win presentation, and resuming it or asking it for a step leaves a running
// presentation alone. A theme overrides what its steps do more.
//
// The operations are defined in SlotNormalSpinView.inc, which the theme's spin view source
// includes and instantiates once (`template class SlotNormalSpinView<ThemeRoot, NormalGame>;`).

#include <string>

#include "slots/engine/SubGameViewBase.h"

template <class Root, class Normal>
class SlotNormalSpinView : public SubGameViewBase {
public:
    void Show() override;
    void Hide() override;

    void PlayPause() override;
    void PlayResume() override { isPlaying = true; }
    void PlayOne() override {}
    void PlayFast() override {}

    std::string TypeName() const override { return "SpinView"; }

protected:
    void Start() override;
    // The theme's normal game, none before the screen is built.
    static Normal* NormalGame();
};
