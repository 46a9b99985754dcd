#pragma once
// Dizuzad::View::SpinView: the normal-play sub-game. It registers as the root's normal spin when
// the screen starts (which makes it current); a step of it readies the next spin.

#include "slots/engine/SubGameViewBase.h"

namespace Dizuzad::View {

class SpinView : public SubGameViewBase {
public:
    void Show() override;
    void Hide() override;

    void PlayPause() override;
    void PlayResume() override {
        isPlaying = true;
        PlayOne();
    }
    void PlayOne() override;
    void PlayFast() override {}
    void PlayLostConnect() override { PlayOne(); }

    std::string TypeName() const override { return "SpinView"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad::View
