#pragma once
// Dancing::View::SpinView: the normal-play sub-game. It registers as the root's normal spin when
// the screen starts; resuming it or asking it for a step leaves a running win presentation alone.

#include "slots/engine/SubGameViewBase.h"

namespace Dancing::View {

class SpinView : public SubGameViewBase {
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
};

}  // namespace Dancing::View
