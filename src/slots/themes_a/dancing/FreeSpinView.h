#pragma once
// Dancing::View::FreeSpinView: the free spins' place in the sub-game machine. Each free spin
// shows the frame again and plays one spin; resumed, the series starts over through the view
// manager. It keeps the log of the screen's calls.

#include "slots/themes_a/dancing/SubGameSeam.h"

namespace Dancing::View {

class FreeSpinView : public SubGameSeam {
public:
    void Show() override;
    void Hide() override;
    void PlayResume() override;
    void PlayOne() override;

    std::string TypeName() const override { return "FreeSpinView"; }
};

}  // namespace Dancing::View
