#pragma once
// Dancing::View::BonusGameView: the bonus game's place in the sub-game machine. Shown, it opens
// the bonus panel and starts the game from the player's record a moment later; resumed, it plays
// the bonus effect first. It keeps the log of the screen's calls.

#include "slots/themes_a/dancing/SubGameSeam.h"

namespace Dancing::View {

class BonusGameView : public SubGameSeam {
public:
    static constexpr double StartDelay = 0.2;

    void Show() override;
    void Hide() override;
    void PlayResume() override;
    void StartGame();

    std::string TypeName() const override { return "BonusGameView"; }
};

}  // namespace Dancing::View
