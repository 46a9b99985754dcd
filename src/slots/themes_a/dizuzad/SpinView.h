#pragma once
// Dizuzad::View::SpinView: the normal-play sub-game. It registers as the root's normal spin when
// the screen starts (which makes it current); a step of it readies the next spin.

#include "platform/engine/core/Component.h"
#include "slots/engine/ISubGame.h"
#include "slots/engine/IView.h"

namespace Dizuzad::View {

class SpinView : public Platform::Component, public ISubGame, public IView {
public:
    void Show() override;
    Platform::Routine IEShow() override;
    void Hide() override;
    Platform::Routine IEHide() override;

    void PlayStart() override { isPlaying = true; }
    void PlayPause() override;
    void PlayResume() override {
        isPlaying = true;
        PlayOne();
    }
    void PlayOne() override;
    void PlayFast() override {}
    void PlayReset() override { isPlaying = false; }
    void PlayLostConnect() override { PlayOne(); }
    bool IsPlaying() const override { return isPlaying; }
    void SetLastGame(ISubGame* game) override { lastGame = game; }
    ISubGame* GetLastGame() const override { return lastGame; }

    std::string TypeName() const override { return "SpinView"; }

protected:
    void Start() override;

private:
    bool isPlaying = false;
    ISubGame* lastGame = nullptr;
};

}  // namespace Dizuzad::View
