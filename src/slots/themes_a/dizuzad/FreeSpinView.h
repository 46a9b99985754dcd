#pragma once
// Dizuzad::View::FreeSpinView: the free-spin sub-game. Each step plays the next free spin or, at a
// count of 0, the series' result. Switching to free spins while they run keeps the sub-game the
// series interrupted, so a series awarded again still returns there.

#include "slots/engine/SubGameViewBase.h"

namespace Dizuzad::View {

class FreeSpinView : public SubGameViewBase {
public:
    void Show() override;
    void Hide() override;

    void PlayResume() override;
    void PlayOne() override;
    void SetLastGame(ISubGame* game) override {
        if (game != this) lastGame = game;
    }

    std::string TypeName() const override { return "FreeSpinView"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad::View
