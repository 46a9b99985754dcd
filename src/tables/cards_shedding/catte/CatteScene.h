#pragma once
// CatteScene: the Catte table scene ("CatteScene", game 57): the canvas with the lobby header, the
// table background, the five seats, the leave and play buttons, the two toasts, the room picker
// and the controller.

namespace Platform {
class SceneManager;
}

class CatteScene {
public:
    static constexpr const char* SceneName = "CatteScene";
    static void Build();
    // Registers the Catte hub with the app core and the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
