#pragma once
// SlotSubGameView: what the four sub-game views of a second-family theme share: the playing flag
// (set by start, cleared by pause and reset), the sub-game to return to, and the routine forms of
// Show and Hide, which finish one frame later.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/ISubGame.h"
#include "slots/engine/IView.h"
#include "slots/engine/SlotRef.h"

class SlotSubGameView : public Platform::Component, public ISubGame, public IView {
public:
    void PlayStart() override { isPlaying = true; }
    void PlayPause() override { isPlaying = false; }
    void PlayReset() override { isPlaying = false; }
    void PlayFast() override {}
    void PlayLostConnect() override {}
    bool IsPlaying() const override { return isPlaying; }
    void SetLastGame(ISubGame* subGame) override { lastGame = subGame; }
    ISubGame* GetLastGame() const override { return lastGame.Get(); }

    Platform::Routine IEShow() override {
        Show();
        co_await Platform::NextFrame();
    }
    Platform::Routine IEHide() override {
        Hide();
        co_await Platform::NextFrame();
    }

    std::string Describe() const override { return isPlaying ? "playing" : "idle"; }

protected:
    bool isPlaying = false;
    SlotRef<ISubGame> lastGame;
};
