#pragma once
// Dancing::View::AutoSpinView: the auto-spin sub-game. While current it shows the stop button,
// its stop image and the count in place of the spin button; each step asks the screen for the
// next spin at once (Dancing's series is always the client's). It keeps the log of the screen's
// calls.

#include "slots/themes_a/dancing/SubGameSeam.h"

namespace Dancing::View {

class AutoSpinView : public SubGameSeam {
public:
    void Show() override;
    void Hide() override;
    void ShowPause();

    void PlayPause() override;
    void PlayResume() override;
    void PlayOne() override;

    std::string TypeName() const override { return "AutoSpinView"; }
};

}  // namespace Dancing::View
