#include "minigames/spin/SpinMiniGameWindow.h"

#include "core/appcore/GameManager.h"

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
    CancelInvoke(HiddenTimer);
    OnShown();
}

void SpinMiniGameWindow::OnDisable() {
    OnHidden();
    if (AutoSlotConfig().IsAutoSlot) InvokeRepeating(HiddenTimer, 0, hiddenPeriod_, [this] { HiddenTick(); });
}

void SpinMiniGameWindow::HiddenTick() {
    const AutoSlotMiniGame& record = AutoSlotConfig();
    if (!record.IsAutoSlot) {
        CancelInvoke(HiddenTimer);
        return;
    }
    SpinWith(record);
}

void SpinMiniGameWindow::OnDestroy() {
    CancelInvoke(HiddenTimer);
    if (auto gm = GameManager::Instance()) StartBackground(*gm.Get());
}
