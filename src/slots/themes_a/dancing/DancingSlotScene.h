#pragma once
// DancingSlotScene: builds the Dancing slot's scene ("DancingSlotScene", the name of the app
// core's game table): the canvas with the theme root "Dancing", its hub and screen controller,
// the header (balance, jackpot), the five reels with their gold symbols, sticky-wild marks and
// the expanding-wild overlays of reels 2-4, the dancer, the pay lines, the play buttons and texts,
// the celebrations, the settings panel, the message dialog, the loading panel, the views still to
// come (bonus, free spins, crazy game, auto spin) and the canned trial results.

#include <string>

namespace Platform {
class SceneManager;
}

class DancingSlotScene {
public:
    static constexpr const char* SceneName = "DancingSlotScene";
    // The canned trial results, one player record a line.
    static const std::string& TrialText();
    // The theme's canvas on the multi-slot screen.
    static constexpr const char* CanvasName = "DancingCanvas";
    static void Build();
    // The scene and the multi-slot screen's canvas.
    static void Register(Platform::SceneManager& scenes);
};
