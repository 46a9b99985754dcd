#pragma once
// The second-family themes' windows tapped as a player taps them; both themes build the same
// windows under the same names below the theme's object. Each returns what failed, empty when all
// held.

#include <functional>
#include <string>

#include "support/WindowTaps.h"

namespace SlotTest {

// Each window the theme builds hidden, opened and one of its controls tapped with no frame in
// between.
inline std::string WindowsTakeATapInTheFrameTheyOpen(Platform::Engine& engine, Platform::GameObject* slot) {
    auto hidden = [slot](const char* window) { return [slot, window] { return !slot->Find(window)->ActiveSelf(); }; };
    const struct {
        const char *opener, *window, *control;
        std::function<bool()> acted;
    } cases[] = {
        {"Header/BtnSetting", "PanelSetting", "ButtonSoundON", [slot] { return slot->Find("PanelSetting/ButtonSoundOFF")->ActiveSelf(); }},
        {"Header/BtnHistory", "PanelStatistic", "BtnClose", hidden("PanelStatistic")},
        {"BtnLine", "PanelSelectLine", "BtnClose", hidden("PanelSelectLine")},
    };
    std::string out;
    for (const auto& k : cases) {
        const std::string failed = Platform::Testing::TapInTheFrameItOpens(engine, slot, k.opener, k.window, k.control, k.acted);
        if (!failed.empty()) out += failed + "; ";
        for (int i = 0; i < 5; ++i) engine.Step(0.02);
    }
    return out;
}

// Each board that covers the reels as a window, tapped on its blank ground.
inline std::string BoardsTakeTheTapsOnTheirGround(Platform::Engine& engine, Platform::GameObject* slot) {
    std::string out;
    for (const char* board : {"PopupFreeSpinResult", "BonusGameContainer", "PanelSelectLine", "PanelSetting", "PanelStatistic"}) {
        Platform::GameObject* go = slot->Find(board);
        out += go ? Platform::Testing::TapsOnTheGroundStay(engine, go) : std::string(board) + " not built; ";
    }
    return out;
}

}  // namespace SlotTest
