#pragma once
// Dancing::View::ViewManager: the Dancing screen's controller. It receives every push of the
// Dancing hub (reading the theme's own record from what the hub read; a push that does not read
// is logged and skipped), shows messages in the screen's dialog, and owns the spin cycle's
// decisions: what a join resumes (crazy game, then bonus, then free spins, then auto spin), what
// a result sets up for after the reels stop, and the controls given back when they do. Auto spin
// is the client's alone; the room's default jackpot shows until the hub sends one.

#include <cstdint>
#include <optional>
#include <string>

#include "account/IShowMessage.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/SlotViewManagers.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing {
class EffectManager;
class SpinManager;
class SubGameSeam;
}  // namespace Dancing
namespace Dancing::Managers {
class MenuManager;
class NormalGameManager;
class TopHeaderManager;
}  // namespace Dancing::Managers

namespace Dancing::View {

class BonusGameView;
class FreeSpinView;
class SpinView;
class ViewContainer;

class ViewManager : public Platform::Component, public IDancingViewManager, public IShowMessage {
public:
    // The Dancing game id of the free-ticket service.
    static constexpr int32_t TicketGameId = 205;
    // How long the spin button must be held to open the auto panel, and the longest tap.
    static constexpr double PanelHoldSeconds = 0.5;
    static constexpr double TapSeconds = 0.4;
    // The wait between the free-spin effect and the first of the spins it announced.
    static constexpr double FreeSpinEffectSeconds = 2;
    // A join inside the multi-slot screen resumes auto spin after this long.
    static constexpr double MultiSlotAutoSeconds = 2;
    // The auto panel slides in this long; hidden it rests at this x.
    static constexpr float PanelAutoSlideSeconds = 0.3f;
    static constexpr float PanelAutoHiddenX = 370;
    // What "SetAutoSpin" says when a series stops, whatever was played.
    static constexpr int32_t StopAutoLines = 25;
    static constexpr int32_t StopAutoCount = 100;

    Platform::Handle<ViewContainer> Container;
    Platform::Handle<SpinView> ViewSpin;
    Platform::Handle<BonusGameView> ViewBonus;
    Platform::Handle<FreeSpinView> ViewFree;
    Platform::Handle<SubGameSeam> ViewTichLuy, ViewAuto;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<Managers::NormalGameManager> Normal;
    Platform::Handle<Managers::MenuManager> Menu;
    Platform::Handle<Managers::TopHeaderManager> Header;
    Platform::Handle<EffectManager> Effects;

    int64_t _jackpotData = 0;
    bool CanPlayBonus = false;
    bool CanPlayFreeSpin = false;
    bool CanPlayCrazy = false;
    bool IsFreespinEffect = false;
    int32_t FreeSpins = 0;
    bool IsOnSpinDone = true;
    bool IsAutoServer = false;
    double _btnXSpinPressTime = 0;
    bool IsShowPanelAuto = false;
    bool IsQuickSpin = false;
    int32_t FreeTickets = 0;

    // ---- the hub's pushes ----
    void JoinGame(const SlotModel::DancingPlayer& game) override;
    void ResultSpin(const SlotModel::DancingPlayer& game) override;
    void ResultBonusGame(const Platform::Json::Raw& data) override;
    void UpdateJackpot(int64_t value) override;
    void ForceStopSpin() override;
    void ShowLateResult(const SlotModel::DancingPlayer& game) override;
    void HandleMessage(ESlotErrorCode code) override;
    void ResultAccumulateGame(const Platform::Json::Raw& data) override;
    void UpdateSlotAccountInfo(const Platform::Json::Raw& info) override;

    // The player's state after entering a room (also replayed by the multi-slot screen).
    void JoinGame(const Model::GamePlayer& game);
    // One spin result, from the hub or from trial play.
    void ResultSpin(const Model::GamePlayer& game);
    void UpdateSlotAccountInfo(const Model::SlotAccountInfo& info);
    void SetJackpotDefault(int32_t roomId);
    // The default jackpot of rooms 1-3, 0 for any other.
    static int64_t DefaultJackpot(int32_t roomId);

    // ---- the spin cycle ----
    void OnSpinDone();
    void OnShowWinDone();
    void StartFreeSpin();
    Platform::Routine IEStartFreeSpin();
    void FreeSpinOnce();
    void StartAutoSpin();
    void AutoSpinOnce();
    Platform::Routine IEAutoSpinOnce();
    void StopAutoSpin();
    void ShowPanelAuto();
    void HidePanelAuto();
    void ShowTichluy();
    void HideTichLuy();
    void ShowFreeSpin();
    void ShowBonusGame();
    void OnSpinPressed();
    void OnSpinReleased();
    void QuickSpin();
    void StopQuickSpin();
    void ResetAtNewSpin();
    void SetWinValue(int64_t value);
    void GetAccountTicket();
    void ShowStartPlay();
    void ShowSpinGame();
    void RestartApp();
    bool AutoSpinOn() const;

    // ---- the message shower ----
    void ShowMessage(const std::string& message, float seconds) override;
    void HideMessage() override;
    void ClearMessage() override;

    std::string Describe() const override;
    std::string TypeName() const override { return "ViewManager"; }

protected:
    void Start() override;

private:
    template <class T>
    static std::optional<T> Own(const Platform::Json::Raw& source, const char* push);
    void StartFreeSpinNow();
};

}  // namespace Dancing::View
