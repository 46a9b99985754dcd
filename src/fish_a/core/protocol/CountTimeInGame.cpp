/*
 * Runs two separate clocks from Update, one for a viewer and one for a seated player, and acts
 * when either reaches its limit. Both advance only while the table screen is current. The idle
 * clock is armed by OnAction and disarmed when it runs out, whereas the viewer clock starts again
 * from 0 by itself.
 */
#include "fish_a/core/protocol/CountTimeInGame.h"

#include "fish_a/core/protocol/GameControl.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

void CountTimeInGame::OnAction() {
    time = 0;
    isCountTime = true;
}

void CountTimeInGame::StartCountTimeViewer() {
    timeViewer = 0;
    isBuyMoney = false;
}

void CountTimeInGame::ExitGame() {
    if (GameControl* handler = GameControl::getInst()) handler->SendRequestExitGame();
}

void CountTimeInGame::Update() {
    IGameLogic* table = IGameLogic::instance();
    if (!table) return;
    IScreenManager* screens = IScreenManager::getInst();
    const bool onTable = screens && screens->GetCurrentScreenCode() == SCREEN_CODE::IN_GAME_SCREEN;
    const auto dt = static_cast<float>(Platform::Time::deltaTime());
    const bool normalRoom = table->GameType() == static_cast<int32_t>(GAME_TYPE::NORMAL_GAME_TYPE);
    if (table->IsViewer()) {
        // Returning before the addition pauses timeViewer; it does not reset it.
        if (!onTable || !normalRoom || isBuyMoney) return;
        timeViewer += dt;
        if (timeViewer < kViewerSeconds) return;
        timeViewer = 0;
        if (!table->IsBadViewer()) {
            ExitGame();
            return;
        }
        screens->ShowShopPopup(STATE_SHOP::LOCK);
        // With the flag cleared, the viewer gets one more full period; unless isBuyMoney is set by
        // then, its end leaves the room.
        table->SetBadViewer(false);
        return;
    }
    if (!onTable || !isCountTime) return;
    time += dt;
    if (time < kIdleSeconds) return;
    // Disarmed first, so the question comes once and not again on each later frame.
    isCountTime = false;
    if (!normalRoom || Config::isBuildBoot) return;
    auto photon = PhotonServer::Instance();
    if (photon && photon->isConnect) {
        // A handle and not this, because the timer may be destroyed while the popup is open.
        auto handle = Platform::Handle<CountTimeInGame>(this);
        ModeController::Current().ShowOnlinePopupInGame([handle] {
            if (auto* self = handle.Get()) self->ExitGame();
        });
    } else {
        OnAction();
    }
}

}  // namespace Vurev
