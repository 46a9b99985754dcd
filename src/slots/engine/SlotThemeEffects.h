#pragma once
// SlotThemeEffects: what the first slot family's celebrations share: the device's vibration (the
// desktop has none; tests record), the sharing hook of big wins and jackpots with its tiers, and
// the themes' stored sound and vibration switches. Sound is off only for exactly "false",
// vibration on only for exactly "true"; a switch written is saved at once.

#include <cstdint>
#include <functional>
#include <string>

class ISlotVibrator {
public:
    virtual ~ISlotVibrator() = default;
    virtual void Vibrate() = 0;
};

struct SlotThemeEffects {
    static constexpr int32_t TierJackpot = 1, TierBig = 2, TierHuge = 3;

    // The vibration in use (none on the desktop).
    static inline ISlotVibrator* Vibrator = nullptr;
    // Where a shared win goes; the app's sharing routine unless a test replaces it.
    static inline std::function<void(int32_t tier, int64_t win)> ShareHook;

    // The sharing tier of a big win at a bet per line: 3 from 8,000x, 2 from 500x, else 0 (none).
    static int32_t BigWinTier(int64_t win, int64_t betPerLine);
    static void Share(int32_t tier, int64_t win);
    // Vibrates once when the theme's vibration switch is on.
    static void Vibrate(const char* vibrateKey);

    static bool SoundOn(const char* soundKey);
    static bool VibrateOn(const char* vibrateKey);
    static void Store(const char* key, bool on);
};
