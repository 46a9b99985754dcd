/*
 * Passes auto spin from one timer to the next as the window is shown, hidden and destroyed,
 * cancelling the old timer before the next one starts.
 */
#include "minigames/spin/SpinMiniGameWindow.h"

#include "core/appcore/GameManager.h"
#include "minigames/frame/MiniGameHub.h"

// The reference points either into the app core's map or at this window's own fallback, so fetch
// it again instead of keeping it.
AutoSlotMiniGame& SpinMiniGameWindow::AutoSlotConfig() {
    if (GameManager::AutoSlotMiniGames) {
        auto it = GameManager::AutoSlotMiniGames->find(game_);
        if (it != GameManager::AutoSlotMiniGames->end()) return it->second;
    }
    return fallback_;
}

void SpinMiniGameWindow::Close() {
    GetGameObject()->SetActive(false);
    HideOnServer();
}

void SpinMiniGameWindow::OnEnable() {
    if (auto gm = GameManager::Instance()) CancelBackground(*gm.Get());
    CancelInvoke(hiddenTimer_);
    OnShown();
}

void SpinMiniGameWindow::OnDisable() {
    OnHidden();
    if (AutoSlotConfig().IsAutoSlot) InvokeRepeating(hiddenTimer_, 0, hiddenPeriod_, [this] { HiddenTick(); });
}

void SpinMiniGameWindow::HiddenTick() {
    const AutoSlotMiniGame& record = AutoSlotConfig();
    if (!record.IsAutoSlot) {
        CancelInvoke(hiddenTimer_);
        return;
    }
    SpinWith(record);
}

// The window's timer stops first, so it cannot spin alongside the background one.
void SpinMiniGameWindow::OnDestroy() {
    CancelInvoke(hiddenTimer_);
    if (auto gm = GameManager::Instance()) StartBackground(*gm.Get());
}

MiniGameHub* SpinMiniGameWindow::Hub() {
    return MiniGameHub::Current();
}
