#pragma once
// Dancing::View::TichLuyView: the crazy game's place in the sub-game machine. Shown, it starts the
// game from the player's record (or resumes one under way); hidden, it hands the play buttons
// back. It keeps the log of the screen's calls.

#include "slots/themes_a/dancing/SubGameSeam.h"

namespace Dancing::View {

class TichLuyView : public SubGameSeam {
public:
    void Show() override;
    void Hide() override;
    void PlayResume() override;
    void PlayOne() override;

    std::string TypeName() const override { return "TichLuyView"; }
};

}  // namespace Dancing::View
