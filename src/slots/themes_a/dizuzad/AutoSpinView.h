#pragma once
// Dizuzad::View::AutoSpinView: the auto-spin sub-game. While current it shows the stop button and
// the count in place of the spin button; each step asks the screen for the next spin (a second
// later inside the multi-slot screen; nothing in server mode, where the hub pushes the results).

#include "slots/engine/SubGameViewBase.h"

namespace Dizuzad::View {

class AutoSpinView : public SubGameViewBase {
public:
    void Show() override;
    void Hide() override;
    void ShowPause();

    void PlayPause() override {
        isPlaying = false;
        ShowPause();
    }
    void PlayResume() override;
    void PlayOne() override;
    void PlayFast() override {}

    std::string TypeName() const override { return "AutoSpinView"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad::View
