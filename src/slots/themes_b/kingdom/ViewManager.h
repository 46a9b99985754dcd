#pragma once
// ViewManager: the Gold Kingdom view manager. It receives every push of the theme's hub and turns
// it into the spin cycle: joining a room (lines, room, free spins or auto spin to resume, tickets),
// a spin's result (checked whole before anything uses it; big win, jackpot, free spins, bonus),
// the end of a spin and of its win display, client auto spin and free spins, jackpots and server
// errors. It is the theme's message shower (the confirm dialog). One spin turns at a time: a step
// of auto spin or free spins asked while the reels turn does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/SlotSpinCycle.h"
#include "account/IShowMessage.h"
#include "slots/engine/SlotViewManagers.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/SpinManager.h"
#include "slots/themes_b/kingdom/SubGameViews.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

class ViewManager final : public Platform::Component,
                          public IKingdomViewManager,
                          public IShowMessage,
                          public SlotSpinCycle<ViewManager, KingdomManager> {
public:
    friend class SlotSpinCycle<ViewManager, KingdomManager>;
    using GamePlayer = Model::GamePlayer;
    static constexpr int32_t GameId = 201;
    static constexpr const char* RestartScene = "VuongQuocMoxScene";

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<View::SpinView> ViewSpin;
    Platform::Handle<View::BonusGameView> ViewBonus;
    Platform::Handle<View::FreeSpinView> ViewFree;
    Platform::Handle<View::AutoSpinView> ViewAuto;
    Platform::Handle<SpinManager> Reels;
    SlotRef<INormalGame> NormalGame;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<IFreeSpinScreen> FreeSpin;
    SlotRef<IKingdomEffects> Effects;
    SlotRef<ITopHeader> TopHeader;


    // ---- hub events ----
    void JoinGame(const GamePlayer& game) override;
    void ResultSpin(const GamePlayer& game) override;
    void ResultBonusGame(const Platform::Json::Raw& data) override;
    void UpdateJackpot(int64_t value) override;
    void HandleMessage(ESlotErrorCode code) override;
    void HandleMessage(int32_t code) { HandleMessage(static_cast<ESlotErrorCode>(code)); }
    // The hub connected: the start panel and the music.
    void StartPlay() override;

    void ShowStartPlay();
    void ShowSpinGame();
    void ShowBonusGame();
    void ResetAtNewSpin();
    void StartAutoSpin();
    void AutoSpinOnce();
    void StopAutoSpin();
    void OnSpinDone();
    void OnShowWinDone();
    // Stops the reels at once, and a running auto spin.
    void ForceStopSpin() override;
    void ShowLateResult(const GamePlayer& game) override;
    void ShowConnectFail();
    void RestartApp();
    void ShowListView(const std::vector<IView*>& views);
    void HideListView(const std::vector<IView*>& views);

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
    bool AutoRunning() const;
    // A spin failed its checks: the message, the reels onto the idle layout, the room screen.
    void RefuseResult();
};

}  // namespace RoruDozadodOvo
