#pragma once
// DizuzadScene: builds the Dizuzad slot's scene ("DizuzadScene", the name of the app core's game
// table): the canvas with the theme root "Dizuzad", its hub and screen controller, the header
// (balance, jackpot), the five reels of three cells, the play buttons and texts, the message
// dialog, the loading panel and the canned trial results.

#include <string>

namespace Platform {
class SceneManager;
}

class DizuzadScene {
public:
    static constexpr const char* SceneName = "DizuzadScene";
    // The canned trial results, one player record a line.
    static const std::string& TrialText();
    // The theme's canvas on the multi-slot screen.
    static constexpr const char* CanvasName = "DizuzadCanvas";
    static void Build();
    // The scene and the multi-slot screen's canvas.
    static void Register(Platform::SceneManager& scenes);
};
