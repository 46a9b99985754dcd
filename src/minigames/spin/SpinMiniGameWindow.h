#pragma once
// SpinMiniGameWindow: what every spin mini-game window (Mini Poker, Phuc Sinh, Lucky Wild) does
// about auto spin, so that exactly one owner spins at a time:
// - shown: the app core's background timer and the window's own timer are cancelled, and the
//   game takes its settings record and resumes (a chain of deals while shown);
// - hidden: the board goes to rest and, with auto spin on, the window's timer ("DoSpin" unless the
//   game names it) spins at once and then every period, reading the current record at each tick
//   and ending on its own once auto spin is off there;
// - destroyed: the app core's background timer starts (it ends itself when auto spin is off);
// - closed: hidden, then the server is told.
// The record is looked up in the app core at each use, never kept: logout replaces the records.

#include "core/appcore/AutoSlotMiniGame.h"
#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"

class GameManager;
class MiniGameHub;

class SpinMiniGameWindow : public Platform::Component {
public:
    static constexpr const char* HiddenTimer = "DoSpin";

    // The game's record of the app core (a fresh default one when the app core has none).
    AutoSlotMiniGame& AutoSlotConfig();
    // Close button: hidden, then the server is told.
    void Close();

protected:
    SpinMiniGameWindow(EMiniGame game, double hiddenPeriod, const char* hiddenTimer = HiddenTimer)
        : game_(game), hiddenPeriod_(hiddenPeriod), hiddenTimer_(hiddenTimer) {}

    // The game's shown steps, after both timers were cancelled.
    virtual void OnShown() = 0;
    // The game's hidden steps (the board at rest), before the hidden timer starts.
    virtual void OnHidden() = 0;
    // One spin with the record's money type, stake and lines.
    virtual void SpinWith(const AutoSlotMiniGame& record) = 0;
    // The app core's background timer of this game.
    virtual void StartBackground(GameManager& gm) = 0;
    virtual void CancelBackground(GameManager& gm) = 0;
    // Tells the server the window was closed.
    virtual void HideOnServer() = 0;

    // The mini-game frame's hub of the app core, or none.
    static MiniGameHub* Hub();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HiddenTick();

    EMiniGame game_;
    double hiddenPeriod_;
    const char* hiddenTimer_;
    AutoSlotMiniGame fallback_;
};
