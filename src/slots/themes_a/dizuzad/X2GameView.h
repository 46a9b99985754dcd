#pragma once
// Dizuzad::View::X2GameView: the double-up sub-game's panel. It opens only while the screen offers
// the double-up (and takes the offer), starts the turn a tenth of a second later, and gives the
// controls back when it closes.

#include "slots/engine/SubGameViewBase.h"

namespace Dizuzad::View {

class X2GameView : public SubGameViewBase {
public:
    static constexpr double StartDelay = 0.1;

    void Show() override;
    void Hide() override;
    void StartGame();
    void CheckResult();

    void PlayResume() override;
    void PlayOne() override;

    std::string TypeName() const override { return "X2GameView"; }

protected:
    void OnEnable() override;
};

}  // namespace Dizuzad::View
