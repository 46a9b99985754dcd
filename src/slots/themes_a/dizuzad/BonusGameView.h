#pragma once
// Dizuzad::View::BonusGameView: the bonus sub-game's panel. Shown, it takes the play buttons and
// starts the game a fifth of a second later; hidden, it gives them back.

#include "slots/engine/SubGameViewBase.h"

namespace Dizuzad::View {

class BonusGameView : public SubGameViewBase {
public:
    static constexpr double StartDelay = 0.2;

    void Show() override;
    void Hide() override;
    void StartGame();

    void PlayResume() override;
    void PlayOne() override;

    std::string TypeName() const override { return "BonusGameView"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad::View
