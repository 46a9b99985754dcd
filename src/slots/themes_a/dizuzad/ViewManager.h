#pragma once
// Dizuzad::View::ViewManager: the Dizuzad screen's controller. It receives every push of the
// Dizuzad hub (reading the theme's own record from what the hub read; a push that does not read
// is logged and skipped), shows messages in the screen's dialog, and owns the spin cycle's
// decisions: what a join resumes, what a spin result sets up for after the reels stop, and the
// controls given back when they do.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "slots/engine/SlotViewManagers.h"
#include "account/IShowMessage.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad {
class SpinManager;
}
namespace Dizuzad {
class EffectManager;
}
namespace Dizuzad::Managers {
class AutoSpinManager;
class BonusManager;
class MenuManager;
class NormalGameManager;
class TopHeaderManager;
}  // namespace Dizuzad::Managers

namespace Dizuzad::View {

class AutoSpinView;
class BonusGameView;
class FreeSpinView;
class SpinView;
class X2GameView;
class ViewContainer;

class ViewManager : public Platform::Component, public IDizuzadViewManager, public IShowMessage {
public:
    // The Dizuzad game id of the free-ticket service.
    static constexpr int32_t TicketGameId = 203;

    Platform::Handle<ViewContainer> Container;
    Platform::Handle<SpinView> ViewSpin;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<Managers::NormalGameManager> Normal;
    Platform::Handle<Managers::MenuManager> Menu;
    Platform::Handle<Managers::TopHeaderManager> Header;
    Platform::Handle<AutoSpinView> ViewAuto;
    Platform::Handle<Managers::AutoSpinManager> AutoManager;
    Platform::Handle<EffectManager> Effects;
    Platform::Handle<X2GameView> ViewX2;
    Platform::Handle<FreeSpinView> ViewFreeSpin;
    Platform::Handle<BonusGameView> ViewBonus;
    Platform::Handle<Managers::BonusManager> Bonus;

    bool CanPlayBonus = false;
    bool CanPlayX2Game = false;
    bool CanPlayFreeSpin = false;
    bool IsStop = false;
    bool IsOnSpinDone = true;
    bool IsAutoServer = false;
    bool IsShowPanelAuto = false;
    bool IsQuickSpin = false;
    int32_t FreeCount = 0;
    int32_t FreeTickets = 0;
    double _btnXSpinPressTime = 0;
    // How long the spin button must be held to open the auto panel, and the longest tap.
    static constexpr double PanelHoldSeconds = 0.5;
    static constexpr double TapSeconds = 0.4;

    // ---- the hub's pushes ----
    void JoinGame(const SlotModel::LineCountPlayer& game) override;
    void ResultSpin(const SlotModel::LineCountPlayer& game) override;
    void ResultBonusGame(const Platform::Json::Raw& data) override;
    void UpdateJackpot(int64_t value) override;
    void ForceStopSpin() override;
    void ShowLateResult(const SlotModel::LineCountPlayer& game) override;
    void HandleMessage(ESlotErrorCode code) override;
    void ResultAccumulateGame(const Platform::Json::Raw&) override {}
    void ResultX2Game(const Platform::Json::Raw& data) override;

    // The player's state after entering a room (also replayed by the multi-slot screen).
    void JoinGame(const Model::GamePlayer& game);
    // One spin result, from the hub or from trial play.
    void ResultSpin(const Model::GamePlayer& game);

    // ---- the spin cycle ----
    void OnSpinDone();
    void OnShowWinDone();
    void StartFreeSpin();
    void FreeSpinOnce();
    void StartAutoSpin();
    void AutoSpinOnce();
    Platform::Routine IEAutoSpinOnce();
    void StopAutoSpin();
    void ShowPanelAutoSetting();
    void HidePanelAuto();
    void ShowBonusGame();
    void ShowX2Game();
    // The accumulate meter from the player's record (at a join without the angel's flight).
    void ShowTichluy(bool isJoinGame);
    void ShowAutoView();
    bool AutoViewPlaying() const;
    // The spin button's press and release.
    void OnSpinPressed();
    void OnSpinReleased();
    void QuickSpin();
    void StopQuickSpin();
    void ResetAtNewSpin();
    void SetWinValue(int64_t value);
    void GetAccountTicket();
    // The free-ticket badge: "+<n><word>" while tickets remain, hidden otherwise.
    void ShowTicketBadge(int32_t tickets, const char* word);
    void ShowStartPlay();
    void ShowSpinGame();
    void RestartApp();

    // ---- the message shower ----
    void ShowMessage(const std::string& message, float seconds) override;
    void HideMessage() override;
    void ClearMessage() override;

    bool AutoSpinOn() const;
    std::string Describe() const override;
    std::string TypeName() const override { return "ViewManager"; }

protected:
    void Start() override;

private:
    // The theme's record inside what the hub read, or none (logged).
    static std::optional<Model::GamePlayer> Own(const SlotModel::LineCountPlayer& game, const char* push);
};

}  // namespace Dizuzad::View
