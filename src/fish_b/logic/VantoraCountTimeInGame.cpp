/*
 * Adds up unscaled frame time on the game screen and, at the limit, either restarts the count or
 * asks the player, whose answer leads to ExitGame or OnAction.
 */
#include "fish_b/logic/VantoraCountTimeInGame.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Engine.h"

namespace Vantora {

void VantoraCountTimeInGame::ExitGame() { InGameLogicManager::Instance().SendLeave(*this); }

void VantoraCountTimeInGame::Update() {
    if (!isCountTime || UIManager::CurrentScreen() != SCREEN_CODE::INGAME) return;
    time += GetEngine().UnscaledDeltaTime();
    if (time < kIdleSeconds) return;
    // Switched off before asking, so the question opens once and not on every later frame;
    // OnAction switches it on again.
    isCountTime = false;
    if (vurevGamelogic && vurevGamelogic->IsViewer()) return;
    IPopupPanel* popups = UIManager::PopupPanel();
    if (!MyNetworkManager::IsConnecting() || !popups) {
        OnAction();
        return;
    }
    // The callbacks hold a handle, so an answer given after this component is destroyed does
    // nothing.
    auto self = Platform::Handle<VantoraCountTimeInGame>(this);
    popups->ShowCountDownPopup(
        VerrinLocalization::GetTranslationText("VTR_ONLINE_CONFIRM"), kAnswerSeconds,
        [self] {
            if (auto* c = self.Get()) c->ExitGame();
        },
        [self] {
            if (auto* c = self.Get()) c->OnAction();
        });
}

std::string VantoraCountTimeInGame::Describe() const {
    return isCountTime ? "idle " + std::to_string(static_cast<int>(time)) + " s" : "idle count off";
}

}  // namespace Vantora
