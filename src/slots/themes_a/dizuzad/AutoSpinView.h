#pragma once
// Dizuzad::View::AutoSpinView: the auto-spin sub-game. While current it shows the stop button and
// the count in place of the spin button; each step asks the screen for the next spin (a second
// later inside the multi-slot screen; nothing in server mode, where the hub pushes the results).

#include "platform/engine/core/Component.h"
#include "slots/engine/ISubGame.h"
#include "slots/engine/IView.h"

namespace Dizuzad::View {

class AutoSpinView : public Platform::Component, public ISubGame, public IView {
public:
    void Show() override;
    Platform::Routine IEShow() override;
    void Hide() override;
    Platform::Routine IEHide() override;
    void ShowPause();

    void PlayStart() override { isPlaying = true; }
    void PlayPause() override {
        isPlaying = false;
        ShowPause();
    }
    void PlayResume() override;
    void PlayOne() override;
    void PlayFast() override {}
    void PlayReset() override { isPlaying = false; }
    void PlayLostConnect() override {}
    bool IsPlaying() const override { return isPlaying; }
    void SetLastGame(ISubGame* game) override { lastGame = game; }
    ISubGame* GetLastGame() const override { return lastGame; }

    std::string TypeName() const override { return "AutoSpinView"; }

protected:
    void Start() override;

private:
    bool isPlaying = false;
    ISubGame* lastGame = nullptr;
};

}  // namespace Dizuzad::View
