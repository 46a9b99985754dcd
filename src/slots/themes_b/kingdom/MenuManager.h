#pragma once
// MenuManager: the Gold Kingdom game menu around the reels: back to the rooms, back to the lobby,
// help, real or trial play, the pay-line picker, the bet (a change of room) and auto spin (2000
// spins). It holds the number of chosen lines, the bet per line, the trial balance and the auto
// spins left, shows the bet texts and gives each room its pay table, line pictures and background
// animation. On the multi-slot screen it joins the theme with the screen's stored session when
// the canvas is shown and hands the theme back (with its auto state) when it is hidden.

#include <array>
#include <cstdint>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
class NormalGameManager;
class SelectRoomManager;
class SpinManager;
class TopHeaderManager;
class DrawLine;
class KingdomTrialManager;
namespace View {
class ViewContainer;
}

class MenuManager : public Platform::Component, public IKingdomMenu {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    static constexpr std::array<int32_t, 7> NumAutoSpinTimes{5, 10, 25, 100, 500, 1000, 2000};
    static constexpr int64_t TrialBalance = 10'000'000;
    static inline Platform::Handle<MenuManager> Instance;

    Object PayTable1, PayTable2, PayTable3;
    Platform::Handle<AnimationControl> PlayBgAnim;
    int32_t LineNumber = 20;
    int64_t BalanceInTrial = 0;
    int32_t _autoSpinTime = 0;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<ViewManager> Manager;
    Platform::Handle<NormalGameManager> Normal;
    Platform::Handle<SelectRoomManager> Rooms;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<TopHeaderManager> Header;
    Platform::Handle<DrawLine> Lines;
    Platform::Handle<KingdomTrialManager> Trial;

    // ---- the face the view manager and the reels use ----
    void Show() override;
    int32_t BetValue() const override { return bet_; }
    void SetBetValue(int32_t bet) override { bet_ = bet; }
    void SetNumberLine(int32_t line) override;
    int32_t AutoSpinTime() const override { return _autoSpinTime; }
    void SetAutoSpinTime(int32_t count) override { _autoSpinTime = count; }
    void SetFixedAutoSpinTime() override;
    void BackToSelectRoom() override;
    void ReturnLobby() override;
    void UpdateJackpot(int64_t jackpot) override;
    void IESetAutoSpin() override;

    void ShowPlayReal();
    void ShowPlayTry();
    void ResetUIData();
    void ChangeTotalBetValue(int32_t line);
    void ShowPanelSelectLine();
    void SetAutoSpin(int index);
    void SetCustomAutoSpinTime(int32_t times);
    void ShowMessageChangeRoom();
    void ReturnLobbyConfirm();
    void PlayReal();
    void PlayTry();
    void SetRoomUI(int32_t roomId);
    void OnClickGuide();
    // Leaves whatever game state runs: reels, win display, a pending bonus, free spins, panels.
    void ResetUI();

    std::string Describe() const override;
    std::string TypeName() const override { return "MenuManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<MenuManager>(this); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine IESetAnim(int32_t roomId);
    void ShowMessage(const char* key);

    int32_t bet_ = 0;
    Platform::RoutineHandle bgRoutine_;
};

}  // namespace RoruDozadodOvo
