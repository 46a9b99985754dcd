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
#include "slots/engine/SlotViewManagers.h"
#include "slots/themes_b/ocean/OceanModels.h"
#include "slots/themes_b/ocean/SubGameViews.h"
#include "slots/themes_b/ocean/ViewContainer.h"

namespace Ocean {

class SpinManager;
namespace Managers {
class MenuManager;
class NormalGameManager;
class TopHeaderManager;
}  // namespace Managers

namespace View {

class ViewManager final : public Platform::Component, public IOceanViewManager, public IShowMessage {
public:
    using GamePlayer = Model::GamePlayer;
    static constexpr int32_t GameId = 207;
    static constexpr const char* RestartScene = "OceanScene";
    // The bonus announcement before the bonus game opens.
    static constexpr double BonusEffectSeconds = 4;

    Platform::Handle<ViewContainer> Container;
    Platform::Handle<SpinView> ViewSpin;
    Platform::Handle<BonusGameView> ViewBonus;
    Platform::Handle<FreeSpinView> ViewFree;
    Platform::Handle<AutoSpinView> ViewAuto;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<Managers::NormalGameManager> NormalGame;
    Platform::Handle<Managers::MenuManager> Menu;
    Platform::Handle<Managers::TopHeaderManager> TopHeader;
    Platform::Handle<Platform::GameObject> EffectBonus;

    bool CanPlayBonus = false;
    bool CanPlayFreeSpin = false;
    bool IsFreeSpin = false;
    bool IsBigwin = false;
    bool IsBigwinX8000 = false;
    bool IsJackpot = false;
    bool IsStopAuto = false;
    bool IsSpinDone = true;
    bool IsNewRoom = true;
    // A join came; the pay-line picker reads and clears it.
    bool IsJoinGame = true;
    bool IsAutoSpin = false;
    int32_t FreeSpinCount = 0;
    int32_t CountFree = 0;
    int64_t TotalFreeSpinPrize = 0;
    int32_t LastLinesCount = 0;
    std::vector<int32_t> LastLines;
    std::string StrLastLines;
    int32_t CountJackpot = 0;
    int32_t FreeTickets = 0;
    // A session record came ("JoinGame"): spins may go.
    bool HasPlayer = false;

    // ---- hub events ----
    void JoinGame(const GamePlayer& game) override;
    void ResultSpin(const GamePlayer& game) override;
    void ResultBonusGame(const Platform::Json::Raw& data) override;
    void UpdateJackpot(int64_t value) override;
    void UpdateSlotAccountInfo(const Platform::Json::Raw&) override {}
    void HandleMessage(ESlotErrorCode code) override;
    // Stops the reels (only the reels).
    void ForceStopSpin() override;

    void ShowStartPlay();
    void ShowSpinGame();
    void ShowBonusGame();
    void ResetAtNewSpin();
    void StartAutoSpin();
    void AutoSpinOnce();
    void StopAutoSpin();
    void StartFreeSpin();
    void FreeSpinOnce();
    void StopFreeSpin();
    void OnSpinDone();
    void OnShowWinDone();
    void GetAccountTicket();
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
    bool TileInAuto() const;
    // A spin failed its checks: the message, the reels onto the resting grid, the room screen.
    void RefuseResult();
    void ButtonsBackAfterASecond();
    Platform::Routine IEShowBonusGame();
    Platform::Routine IEResumeAuto();
};

}  // namespace View
}  // namespace Ocean
