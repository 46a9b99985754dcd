#pragma once
// SubGameViewBase: the shape every first-family sub-game view shares: the playing flag (set by
// start and fast play, cleared by pause and reset), the sub-game to return to, and the routine
// forms of Show and Hide, which finish one frame later. A view overrides only what it does more.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/ISubGame.h"
#include "slots/engine/IView.h"
#include "slots/engine/SlotRef.h"

class SubGameViewBase : public Platform::Component, public ISubGame, public IView {
public:
    Platform::Routine IEShow() override {
        Show();
        co_await Platform::NextFrame();
    }
    Platform::Routine IEHide() override {
        Hide();
        co_await Platform::NextFrame();
    }

    void PlayStart() override { isPlaying = true; }
    void PlayPause() override { isPlaying = false; }
    void PlayResume() override { isPlaying = true; }
    void PlayOne() override { isPlaying = true; }
    void PlayFast() override { isPlaying = true; }
    void PlayReset() override { isPlaying = false; }
    void PlayLostConnect() override {}
    bool IsPlaying() const override { return isPlaying; }
    void SetLastGame(ISubGame* game) override { lastGame = game; }
    ISubGame* GetLastGame() const override { return lastGame.Get(); }

protected:
    bool isPlaying = false;
    SlotRef<ISubGame> lastGame;
};
