#pragma once
// ISubGame: one sub-game view of a slot theme (normal spin, free spin, auto spin, bonus, X2
// double-up, crazy game) as the sub-game machine drives it. The machine only switches which view
// is current and in which order views are paused, reset, started and resumed; each view does the
// work of its sub-game. A view keeps a playing flag (set by start and resume, cleared by pause and
// reset) and the sub-game to return to when it ends.

class ISubGame {
public:
    virtual ~ISubGame() = default;
    virtual void PlayStart() = 0;
    virtual void PlayPause() = 0;
    virtual void PlayResume() = 0;
    // One step: the normal view enables spinning, free and auto spin start their next spin.
    virtual void PlayOne() = 0;
    virtual void PlayFast() = 0;
    virtual void PlayReset() = 0;
    // The hub connection failed: the view brings itself into a usable state.
    virtual void PlayLostConnect() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetLastGame(ISubGame* subGame) = 0;
    virtual ISubGame* GetLastGame() const = 0;
};
