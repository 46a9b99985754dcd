/*
 * Ranks wins for sharing, passes shares to a hook or the game manager, and keeps the sound and
 * vibration switches as text in the shared settings.
 */
#include "slots/engine/SlotThemeEffects.h"

#include "core/appcore/GameManager.h"
#include "platform/engine/core/Settings.h"

int32_t SlotThemeEffects::BigWinTier(int64_t win, int64_t betPerLine) {
    // The higher threshold goes first, since such a win passes the lower one too: at bet 100,
    // 800,000 gives 3 and 50,000 gives 2.
    if (win >= 8000 * betPerLine) return TierHuge;
    if (win >= 500 * betPerLine) return TierBig;
    return 0;
}

void SlotThemeEffects::Share(int32_t tier, int64_t win) {
    if (ShareHook) {
        ShareHook(tier, win);
        return;
    }
    // Without a hook or a game manager the share is silently dropped.
    if (auto gm = GameManager::Instance()) gm->StartCoroutine(gm->SharePhotoOnFaceBook(tier, win));
}

void SlotThemeEffects::Vibrate(const char* vibrateKey) {
    if (Vibrator && VibrateOn(vibrateKey)) Vibrator->Vibrate();
}

bool SlotThemeEffects::SoundOn(const char* soundKey) { return Platform::Settings::Shared().GetString(soundKey) != "false"; }

bool SlotThemeEffects::VibrateOn(const char* vibrateKey) {
    return Platform::Settings::Shared().GetString(vibrateKey) == "true";
}

void SlotThemeEffects::Store(const char* key, bool on) {
    auto& settings = Platform::Settings::Shared();
    // SoundOn and VibrateOn compare with these exact lowercase words, so all three must change
    // together.
    settings.SetString(key, on ? "true" : "false");
    settings.Save();
}
