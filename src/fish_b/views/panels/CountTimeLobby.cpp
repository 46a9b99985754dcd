/*
 * Runs a one-shot countdown that, when it ends, disconnects if IsConnecting holds and shows a
 * timeout popup either way.
 */
#include "fish_b/views/panels/CountTimeLobby.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Engine.h"

namespace Vantora {

void CountTimeLobby::SetTime(int64_t seconds) {
    isCountTime = true;
    // A repeated call restarts the wait from zero.
    countTime = 0;
    existTime = seconds;
}

void CountTimeLobby::Update() {
    if (!isCountTime) return;
    countTime += static_cast<float>(Platform::Engine::Current().DeltaTime());
    if (countTime < static_cast<float>(existTime)) return;
    // Cleared first, so the disconnect and popup happen once per SetTime. A limit of zero or less
    // ends at the next Update.
    isCountTime = false;
    if (MyNetworkManager::IsConnecting()) MyNetworkManager::Disconnect();
    if (IPopupPanel* popups = UIManager::PopupPanel())
        popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_TIMEOUT_DISCONNECT"),
                                 COMMAND_SERVER::DISCONNECT_FROM_CLIENT, POPUP_LEVEL_PRIORITY::NONE);
}

std::string CountTimeLobby::Describe() const {
    return isCountTime ? "idle limit " + std::to_string(existTime) + " s" : std::string();
}

}  // namespace Vantora
