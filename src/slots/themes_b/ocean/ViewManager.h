#pragma once
// ViewManager: the Ocean view manager. It receives every push of the theme's hub and turns it into
// the spin cycle: joining a room (lines, free spins or a minimised auto spin to resume, tickets),
// a spin's result (checked whole before anything uses it; big win, jackpot, free spins, bonus),
// the end of a spin and of its win display, client auto spin and free spins, jackpots and server
// errors. It is the theme's message shower (the confirm dialog; a message also stops auto spin).
// One spin turns at a time: a step of auto spin or free spins asked while the reels turn waits.

#include <cstdint>
#include <string>
#include <vector>

#include "account/IShowMessage.h"
#include "platform/engine/core/Component.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/SlotViewManagers.h"
#include "slots/themes_b/SlotSpinCycle.h"
#include "slots/themes_b/ocean/OceanModels.h"
#include "slots/themes_b/ocean/SubGameViews.h"
#include "slots/themes_b/ocean/ViewContainer.h"

namespace Ocean {

class SpinManager;
namespace Managers {
class EffectManager;
class FreeSpinManager;
class MenuManager;
class NormalGameManager;
class TopHeaderManager;
}  // namespace Managers

namespace View {

class ViewManager final : public Platform::Component,
                          public IOceanViewManager,
                          public IShowMessage,
                          public SlotSpinCycle<ViewManager, OceanManager> {
public:
    friend class SlotSpinCycle<ViewManager, OceanManager>;
    using GamePlayer = Model::GamePlayer;
    static constexpr int32_t GameId = 207;
    static constexpr const char* RestartScene = "OceanScene";

    Platform::Handle<ViewContainer> Container;
    Platform::Handle<SpinView> ViewSpin;
    Platform::Handle<BonusGameView> ViewBonus;
    Platform::Handle<FreeSpinView> ViewFree;
    Platform::Handle<AutoSpinView> ViewAuto;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<Managers::NormalGameManager> NormalGame;
    Platform::Handle<Managers::MenuManager> Menu;
    Platform::Handle<Managers::TopHeaderManager> TopHeader;
    Platform::Handle<Managers::EffectManager> Effects;
    Platform::Handle<Managers::FreeSpinManager> FreeSpin;

    // A join came; the pay-line picker reads and clears it.
    bool IsJoinGame = true;
    bool IsAutoSpin = false;

    // ---- hub events ----
    void JoinGame(const GamePlayer& game) override;
    void ResultSpin(const GamePlayer& game) override;
    void ResultBonusGame(const Platform::Json::Raw& data) override;
    void UpdateJackpot(int64_t value) override;
    void UpdateSlotAccountInfo(const Platform::Json::Raw&) override {}
    void HandleMessage(ESlotErrorCode code) override;
    // Stops the reels (only the reels).
    void ForceStopSpin() override;
    void ShowLateResult(const GamePlayer& game) override;

    void ShowStartPlay();
    void ShowSpinGame();
    void ShowBonusGame();
    void ResetAtNewSpin();
    void StartAutoSpin();
    void AutoSpinOnce();
    void StopAutoSpin();
    void OnSpinDone();
    void OnShowWinDone();
    void RestartApp();
    // A spin that cannot be shown: the message of `key` for 3 s, then back to the room screen, or
    // while auto spin runs only the end of the auto spin.
    void FailSpin(const char* key);

    // ---- message shower ----
    void ShowMessage(const std::string& text, float seconds) override;
    void HideMessage() override;
    void ClearMessage() override;

    std::string Describe() const override;
    std::string TypeName() const override { return "ViewManager"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // A spin failed its checks: the message, the reels onto the resting grid, the room screen.
    void RefuseResult();
    Platform::Routine IEResumeAuto();
};

}  // namespace View
}  // namespace Ocean
